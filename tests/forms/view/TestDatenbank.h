#pragma once
// A forms database for a test: the program's schema, filled by SQL statements of the test, in a
// temporary folder. Broken variants change the schema or the rows with their own statements.

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class TestDatenbank {
public:
    TestDatenbank() { pfad_ = dir_.filePath(QStringLiteral("mfaurrlo.dll")); }

    const QString& Pfad() const { return pfad_; }
    QString Ordner() const { return dir_.path(); }

    // The schema and the statements; a failing statement fails the test.
    void Baue(const QStringList& statements, bool mitSchema = true)
    {
        QStringList alle;
        if (mitSchema) {
            QFile f(QStringLiteral(PELLINOR_SOURCE_DIR "/data/mfaurrlo/schema.sql"));
            EXPECT_TRUE(f.open(QIODevice::ReadOnly));
            QString sql;
            for (const QString& zeile : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
                if (!zeile.trimmed().startsWith(QLatin1String("--")))
                    sql += zeile + QLatin1Char('\n');
            for (const QString& s : sql.split(QLatin1Char(';'), Qt::SkipEmptyParts))
                if (!s.trimmed().isEmpty())
                    alle << s;
        }
        alle << statements;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("testbau"));
            db.setDatabaseName(pfad_);
            ASSERT_TRUE(db.open());
            for (const QString& s : alle) {
                QSqlQuery q(db);
                EXPECT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("testbau"));
    }

    // A form of two pages with their descriptions and the given box rows (column list of Felder
    // after FormularKuerzel and Jahr).
    static QStringList ZweiSeiten(const QString& kuerzel = QStringLiteral("L1"))
    {
        return {
            QStringLiteral("INSERT INTO Formulare VALUES ('%1', 2014, 4)").arg(kuerzel),
            QStringLiteral("INSERT INTO SpeicherOrt VALUES ('%1', 2014, 2, '%1_b')").arg(kuerzel),
            QStringLiteral("INSERT INTO SpeicherOrt VALUES ('%1', 2014, 1, '%1_a')").arg(kuerzel),
            QStringLiteral("INSERT INTO Seitenbild VALUES ('%1_a', 11906, 16838)").arg(kuerzel),
            QStringLiteral("INSERT INTO Seitenbild VALUES ('%1_b', 11906, 16838)").arg(kuerzel),
            QStringLiteral("INSERT INTO Seitenelement VALUES ('%1_a', 1, 'Text', 600, 500, 5000, 400, 'Titel', 12, 1, 'links', NULL, NULL)").arg(kuerzel),
            QStringLiteral("INSERT INTO Seitenelement VALUES ('%1_a', 2, 'Linie', 600, 1000, 10000, 0, NULL, NULL, NULL, NULL, 20, 0)").arg(kuerzel),
            QStringLiteral("INSERT INTO Seitenelement VALUES ('%1_a', 3, 'Flaeche', 600, 1200, 10000, 300, NULL, NULL, NULL, NULL, NULL, 200)").arg(kuerzel),
        };
    }

    static QString Feld(const QString& kuerzel, const QString& werte)
    {
        return QStringLiteral("INSERT INTO Felder (FormularKuerzel, Jahr, FeldName, FeldTyp, x, Y, Breite, Hoehe, Seite, "
                              "Nullwert_moeglich, Wert_ist, Anzeigen_Wenn, Optionsgruppe, Format, Tab_Reihenfolge, "
                              "Standardwert, maxLaenge, Schriftgroesse) VALUES ('%1', 2014, %2)")
            .arg(kuerzel, werte);
    }

private:
    QTemporaryDir dir_;
    QString pfad_;
};
