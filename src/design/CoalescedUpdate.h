#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <utility>

// Runs an update once per pass of the event loop however many times it is
// asked for, so a burst of store signals costs one update. Nothing runs
// once the context is gone.
class CoalescedUpdate {
public:
    CoalescedUpdate(QObject *context, std::function<void()> update) : context_(context), update_(std::move(update)) {}

    void request()
    {
        if (pending_)
            return;
        pending_ = true;
        QTimer::singleShot(0, context_, [this] {
            pending_ = false;
            update_();
        });
    }

private:
    QObject *context_;
    std::function<void()> update_;
    bool pending_ = false;
};
