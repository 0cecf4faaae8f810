#pragma once
// A scratch program folder for one test: the built "bts.dll" (no update settings row), the
// support texts, and installed components of the test's choosing; the program folder and the
// update settings of the run point at it until the object goes.

#include "Settings.h"
#include "UpdateDaten.h"
#include "UpdateOrte.h"
#include "modDaten.h"
#include "modMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class Programmordner {
public:
    explicit Programmordner(const QString& installiert = QStringLiteral("Pelnor15\t15.0.2.7"))
        : vorher_(modMain::ProgramFolder())
    {
        modDaten::Reset();
        const QDir bin(QStringLiteral(PELLINOR_PROGRAM_DIR));
        EXPECT_TRUE(QFile::copy(bin.filePath(QStringLiteral("bts.dll")), Pfad(QStringLiteral("bts.dll"))));
        QFile::copy(bin.filePath(QStringLiteral("support.tsv")), Pfad(QStringLiteral("support.tsv")));
        QFile::setPermissions(Pfad(QStringLiteral("bts.dll")), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        Schreibe(QStringLiteral("komponenten.tsv"), "name\tversion\n" + installiert.toUtf8() + "\n");
        modMain::SetProgramFolder(ordner_.path());
        vb::DeleteSetting(modMain::kAppName, update::kUpdateSection);
    }
    ~Programmordner()
    {
        vb::DeleteSetting(modMain::kAppName, update::kUpdateSection);
        modMain::SetProgramFolder(vorher_);
    }
    QString Pfad(const QString& name) const { return QDir(ordner_.path()).filePath(name); }
    void Schreibe(const QString& name, const QByteArray& daten) const
    {
        QDir().mkpath(QFileInfo(Pfad(name)).absolutePath());
        QFile f(Pfad(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(daten);
    }
    // One row of UPDATEDATA; an invalid intTage stores Null.
    void Einstellung(const QVariant& intTage, bool bolAuto) const
    {
        QString fehler;
        ASSERT_TRUE(update::SchreibeUpdateDaten(Pfad(QStringLiteral("bts.dll")), intTage, bolAuto, fehler))
            << fehler.toStdString();
    }
    QString Ordner() const { return ordner_.path(); }

private:
    QString vorher_;
    QTemporaryDir ordner_;
};
