#pragma once
// Pictures of windows for a person to look at: taken when CTest runs a test under a real X server
// with PELLINOR_SCREENSHOT_DIR set, into that folder.

#include <QDir>
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

class Bildschirmfoto {
public:
    Bildschirmfoto() : ordner_(qEnvironmentVariable("PELLINOR_SCREENSHOT_DIR"))
    {
        if (!ordner_.isEmpty())
            QDir().mkpath(ordner_);
    }
    // False without the folder: the test skips then.
    bool Aktiv() const { return !ordner_.isEmpty(); }
    // Saves the window as `name` once its events had time to settle.
    void operator()(QWidget& w, const char* name, int wartenMs = 200) const
    {
        QTest::qWait(wartenMs);
        EXPECT_TRUE(w.grab().save(QDir(ordner_).filePath(QString::fromLatin1(name)))) << name;
    }

private:
    QString ordner_;
};
