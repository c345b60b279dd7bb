/*
 * Routes a message to a member function of a dialog through a table searched from the top. The
 * type of the stored handler decides which of the message's fields are passed to it, and an
 * exception it throws passes through to the caller.
 */
#pragma once

#include <cstddef>
#include <variant>

#include "ui/Dialog.h"

// A dialog's message map: a table of (control id, notification, member handler). Handlers
// have the shape their notification calls for.
template <class T>
struct MessageMapEntry {
    using Plain = void (T::*)();
    using SpinRequest = void (T::*)(NMUPDOWN*, LRESULT*);
    using SysCommand = void (T::*)(UINT, LPARAM);
    using DragIcon = HICON (T::*)();

    int id;
    Notification code;
    // The shape is not checked against `code`: a SpinRequest handler gets `updown` and `result`
    // just as the message holds them, so an entry must pair the two correctly.
    std::variant<Plain, SpinRequest, SysCommand, DragIcon> handler;
};

// Calls the first entry that matches the message; true when there was one.
template <class T, std::size_t N>
bool DispatchMessageMap(T& dialog, const MessageMapEntry<T> (&map)[N], Message& message) {
    // Order matters: a second entry with the same id and code is never reached.
    for (const MessageMapEntry<T>& entry : map) {
        if (entry.id != message.id || entry.code != message.code) {
            continue;
        }
        std::visit(
            [&](auto handler) {
                using Handler = decltype(handler);
                if constexpr (std::is_same_v<Handler, typename MessageMapEntry<T>::Plain>) {
                    (dialog.*handler)();
                } else if constexpr (std::is_same_v<Handler,
                                                    typename MessageMapEntry<T>::SpinRequest>) {
                    (dialog.*handler)(message.updown, message.result);
                } else if constexpr (std::is_same_v<Handler,
                                                    typename MessageMapEntry<T>::SysCommand>) {
                    (dialog.*handler)(message.command, message.lParam);
                } else {
                    const HICON icon = (dialog.*handler)();
                    // The handler runs even when nobody asked for the icon; only its result is
                    // dropped.
                    if (message.icon != nullptr) {
                        *message.icon = icon;
                    }
                }
            },
            entry.handler);
        // The handler may have freed the dialog, so nothing after the call touches it.
        return true;
    }
    return false;
}
