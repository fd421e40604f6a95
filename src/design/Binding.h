#pragma once

#include "model/SettingsStore.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// How a control is tied to a value it shows and edits, settings included:
//
//   auto on = Binding<bool>::setting(store, SettingsStore::Setting::autoOpenMeetingURL,
//                                    &SettingsStore::autoOpenMeetingURL, &SettingsStore::setAutoOpenMeetingURL);
//   auto *sw = new MivoraSwitch(Mivora::tr("Open the link"), on, {}, parent);
//
// The control never keeps a copy: it calls get() when it paints, set() when
// the user changes the value, and observe() once in its constructor so that a
// change from anywhere (another window, the store itself) repaints it. A
// binding can also stand on a local value (Binding::local) or on any getter
// and setter pair with a signal of its own.
//
// Colours that follow the light/dark theme need no binding: adaptiveColor()
// is made while painting, and the window theming repaints every widget when
// the appearance mode changes.
template <typename T>
struct Binding {
    std::function<T()> get;
    std::function<void(const T &)> set;
    // Calls `onChange` (for as long as `context` lives) whenever the value may
    // have changed; empty for a binding that never changes behind our back.
    std::function<void(QObject *context, std::function<void()> onChange)> observe;

    // A store setting: read and written through the store's own accessors,
    // observed through changed(setting).
    template <typename Getter, typename Setter>
    static Binding setting(SettingsStore &store, SettingsStore::Setting which, Getter getter, Setter setter)
    {
        QPointer<SettingsStore> s(&store);
        return {[s, getter] { return s ? T((s.data()->*getter)()) : T(); },
                [s, setter](const T &v) {
                    if (s)
                        (s.data()->*setter)(v);
                },
                [s, which](QObject *context, std::function<void()> onChange) {
                    if (!s)
                        return;
                    QObject::connect(s.data(), &SettingsStore::changed, context,
                                     [which, onChange](SettingsStore::Setting changed) {
                                         if (changed == which)
                                             onChange();
                                     });
                }};
    }

    // A value owned by the binding itself (previews, the gallery, tests).
    static Binding local(T initial)
    {
        auto value = std::make_shared<T>(std::move(initial));
        auto listeners = std::make_shared<std::vector<std::pair<QPointer<QObject>, std::function<void()>>>>();
        return {[value] { return *value; },
                [value, listeners](const T &v) {
                    *value = v;
                    const auto copy = *listeners;
                    for (const auto &[context, fn] : copy)
                        if (context)
                            fn();
                },
                [listeners](QObject *context, std::function<void()> onChange) {
                    listeners->emplace_back(context, std::move(onChange));
                }};
    }

    void watch(QObject *context, std::function<void()> onChange) const
    {
        if (observe)
            observe(context, std::move(onChange));
    }
};
