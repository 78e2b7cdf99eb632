#pragma once

// A window built on first use, once, and kept: start-up pays only for the
// windows it shows, and a modal window keeps its state between openings as if
// it had been built at start. A window given a parent belongs to it, as Qt
// children do; one built without a parent belongs to its holder.

#include <QPointer>
#include <functional>
#include <utility>

template <class W>
class LazyWindow {
public:
    explicit LazyWindow(std::function<W*()> build) : build_(std::move(build)) {}
    ~LazyWindow() {
        if (window_ && !window_->parent()) delete window_.data();
    }
    LazyWindow(const LazyWindow&) = delete;
    LazyWindow& operator=(const LazyWindow&) = delete;

    W& operator*() {
        if (!built_) {
            window_ = build_();
            built_ = true;
        }
        return *window_;
    }
    W* operator->() { return &**this; }
    bool isBuilt() const { return built_; }

private:
    std::function<W*()> build_;
    QPointer<W> window_;
    bool built_ = false;
};
