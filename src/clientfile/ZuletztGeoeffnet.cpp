#include "ZuletztGeoeffnet.h"

#include "MandantIntern.h"
#include "modDaten.h"

namespace {

QString Schluessel(int i)
{
    return QStringLiteral("File%1").arg(i);
}

}  // namespace

ZuletztGeoeffnet& ZuletztGeoeffnet::Programm()
{
    static ZuletztGeoeffnet liste;
    static const bool geladen = [] {
        modDaten::AddResetHook([] { liste.pfade_.clear(); });
        liste.Laden();
        return true;
    }();
    (void)geladen;
    return liste;
}

QString ZuletztGeoeffnet::Pfad(int index) const
{
    return index >= 1 && index <= pfade_.size() ? pfade_[index - 1] : QString();
}

QString ZuletztGeoeffnet::Caption(int index, const QString& path)
{
    // A menu takes "&" for the mark of the access key: a path's own "&" ("Müller & Söhne.qdr")
    // is doubled so that it shows, and only the number is the key.
    return QStringLiteral("&%1 %2").arg(index).arg(QString(path).replace(QLatin1Char('&'), QLatin1String("&&")));
}

void ZuletztGeoeffnet::ChangeMnuFile(const QString& path)
{
    int p = 0;
    for (int i = 1; i <= pfade_.size(); ++i)
        if (pfade_[i - 1] == path)
            p = i;   // the last equal entry counts
    if (p == 0) {
        pfade_.prepend(path);
        while (pfade_.size() > kMax)
            pfade_.removeLast();
    } else if (p > 1) {
        pfade_.removeAt(p - 1);
        pfade_.prepend(path);
    }
    Speichern();
}

void ZuletztGeoeffnet::Laden()
{
    pfade_.clear();
    const QString erste = modMandant::intern::Einstellung(Schluessel(1));
    if (erste.isEmpty())
        return;
    pfade_.append(erste);
    for (int i = 2; i <= kMax; ++i) {
        const QString path = modMandant::intern::Einstellung(Schluessel(i));
        if (path.size() <= 3)
            break;
        pfade_.append(path);
    }
}

void ZuletztGeoeffnet::Speichern() const
{
    for (int i = 1; i <= kMax; ++i)
        modMandant::intern::EinstellungSpeichern(Schluessel(i), Pfad(i));
}
