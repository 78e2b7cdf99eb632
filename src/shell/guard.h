#pragma once

#include <QObject>
#include <QWidget>
#include <functional>
#include <type_traits>
#include <utility>

#include "shell/services.h"

// Connects a signal to a handler that runs through guarded(): whatever it
// throws is shown in the standard error box over the receiver and never
// crosses Qt's event loop. The handler is a member of the receiver or any
// callable; it takes the signal's arguments, or none.
//
// The one rule: a handler that calls the core, reads or writes a file or runs
// a modal window is connected with connectGuarded; an event filter or an
// event override that does so wraps that work in guarded(). A plain connect
// is kept for handlers that only move values already at hand into widgets
// (a hint into the status bar, a check mark into an action), which Qt does
// without throwing.
template <class Sender, class Signal, class Receiver, class Handler>
QMetaObject::Connection connectGuarded(Messages& messages, const Sender* sender, Signal signal,
                                       Receiver* receiver, Handler handler) {
    static_assert(std::is_base_of_v<QWidget, Receiver>, "the error box needs a window to stand over");
    return QObject::connect(
        sender, signal, receiver, [&messages, receiver, handler = std::move(handler)](const auto&... args) {
            guarded(messages, receiver, [&] {
                if constexpr (std::is_member_function_pointer_v<Handler>) {
                    if constexpr (std::is_invocable_v<Handler, Receiver*, decltype(args)...>)
                        std::invoke(handler, receiver, args...);
                    else
                        std::invoke(handler, receiver);
                } else if constexpr (std::is_invocable_v<const Handler&, decltype(args)...>) {
                    std::invoke(handler, args...);
                } else {
                    std::invoke(handler);
                }
            });
        });
}
