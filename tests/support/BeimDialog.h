#pragma once
// Acting on a modal dialog from a test: the call that shows it returns only after it closed, so
// the test's steps run from a timer once the dialog is up.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

// Runs `was` on the next modal dialog of type T as soon as it shows.
template <class T>
void BeimDialog(std::function<void(T&)> was)
{
    auto* uhr = new QTimer;
    uhr->setInterval(10);
    QObject::connect(uhr, &QTimer::timeout, [uhr, was] {
        if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget())) {
            uhr->stop();
            uhr->deleteLater();
            was(*d);
        }
    });
    uhr->start();
}
