#include "AtomicFile.h"

#include "VbError.h"

#include <QSaveFile>
#include <exception>

namespace modMain {

bool DateiAtomarSchreiben(const QString& pfad, const std::function<bool(QIODevice&)>& schreiben,
                          QString& fehler)
{
    fehler.clear();
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) {
        fehler = QStringLiteral("Die Datei kann nicht angelegt werden (") + datei.errorString() + QStringLiteral(").");
        return false;
    }
    bool geschrieben = false;
    try {
        geschrieben = schreiben(datei);
    } catch (const vb::VbError& e) {
        fehler = QStringLiteral("Fehler ") + QString::number(e.number()) + QStringLiteral(": ") + e.description();
    } catch (const std::exception& e) {
        fehler = QString::fromLocal8Bit(e.what());
    }
    if (!geschrieben) {
        if (fehler.isEmpty())
            fehler = datei.error() != QFileDevice::NoError ? datei.errorString()
                                                            : QStringLiteral("Der Inhalt konnte nicht geschrieben werden.");
        datei.cancelWriting();
        return false;
    }
    if (!datei.commit()) {
        fehler = QStringLiteral("Die Datei kann nicht geschrieben werden (") + datei.errorString() + QStringLiteral(").");
        return false;
    }
    return true;
}

}  // namespace modMain
