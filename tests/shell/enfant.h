#pragma once

// Windows keep their widgets private; a test reaches one by its objectName,
// as the design names them. A missing or ambiguous child fails the test with
// its name, where a null pointer would crash the whole run.

#include <gtest/gtest.h>

#include <QObject>
#include <QString>
#include <stdexcept>
#include <string>
#include <type_traits>

// Thrown after the failure is recorded, so that the test stops at the bad lookup.
class EnfantIntrouvable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {

[[noreturn]] inline void enfantIntrouvable(const std::string& what) {
    ADD_FAILURE() << what;
    throw EnfantIntrouvable(what);
}

template <class W>
W& enfantUnique(const QObject& parent, const QString& name) {
    const QList<W*> found = parent.findChildren<W*>(name);
    if (found.size() != 1)
        enfantIntrouvable((found.isEmpty() ? "no child " : "more than one child ") + name.toStdString() +
                          " of the wanted type in " + parent.objectName().toStdString());
    return *found.front();
}

}  // namespace detail

// The one child, at any depth, of that type and name. The window is given as
// itself or as whatever points to it (a pointer, a LazyWindow, a unique_ptr).
template <class W, class Fenetre>
W& enfant(Fenetre&& fenetre, const QString& name) {
    if constexpr (std::is_base_of_v<QObject, std::remove_cvref_t<Fenetre>>) {
        return detail::enfantUnique<W>(fenetre, name);
    } else {
        if constexpr (std::is_pointer_v<std::remove_cvref_t<Fenetre>>)
            if (fenetre == nullptr)
                detail::enfantIntrouvable("no window to look for " + name.toStdString() + " in");
        return detail::enfantUnique<W>(*fenetre, name);
    }
}
