/*
 * Builds the summary model from zusammenfassung.tsv, which holds frame rows and link rows. Each
 * link carries a rule and a target, stored as word lists. ZeigeZusammenfassung evaluates every
 * rule against the client's current data, using the repeatable fields and the ZZZ_ flags. Ziele
 * then turns an enabled link's target into tree node keys by appending instance suffixes to a
 * prefix. Links start disabled, so Ziele returns nothing for any link until ZeigeZusammenfassung
 * has run.
 */
#include "Zusammenfassung.h"

#include "Instanzen.h"
#include "Steuerelemente.h"

#include "Conversion.h"
#include "clsEingabefelder.h"

#include <stdexcept>

namespace assistent {

namespace {

// The rule and target words: a fixed number of words, the rest (a kind with blanks) as the last.
QStringList Worte(const QString& text, int anzahl)
{
    // Splits at every blank. When there are more words than anzahl, the first anzahl - 1 are kept
    // and the rest are joined back as the last word. "nachart P F G a b c" with 5 gives P, F, G
    // and "a b c". With 1, the whole text stays one word.
    QStringList w = text.split(QLatin1Char(' '));
    if (w.size() > anzahl && anzahl > 0) {
        const QString rest = w.mid(anzahl - 1).join(QLatin1Char(' '));
        w = w.mid(0, anzahl - 1);
        w << rest;
    }
    return w;
}

// The number of words each rule kind takes. -1 marks an unknown kind, which the constructor
// rejects.
int WortZahl(const QString& art)
{
    static const QHash<QString, int> zahlen = {
        {QStringLiteral("immer"), 1},      {QStringLiteral("feld"), 2},       {QStringLiteral("anzahl"), 2},
        {QStringLiteral("lohnzettel"), 2}, {QStringLiteral("werbungskosten"), 2}, {QStringLiteral("kauf"), 2},
        {QStringLiteral("privatversicherung"), 1}, {QStringLiteral("versicherung"), 2}, {QStringLiteral("eigenmittel"), 2},
        {QStringLiteral("kredit"), 2},
    };
    return zahlen.value(art, -1);
}

int ZielWortZahl(const QString& art)
{
    static const QHash<QString, int> zahlen = {
        {QStringLiteral("fest"), 2}, {QStringLiteral("erste"), 3}, {QStringLiteral("nachart"), 5},
        {QStringLiteral("kauf"), 3}, {QStringLiteral("kredit"), 3},
    };
    return zahlen.value(art, -1);
}

// The repeatable fields the summary reads, by name.
const WWCol& Feld(const QString& name)
{
    // The table is rebuilt on each call from the current data and covers twelve fields; any other
    // name throws out_of_range.
    clsEingabefelder& f = modDaten::AktuelleEingabefelder();
    const std::pair<const char*, const WWCol*> felder[] = {
        {"NameKind", &f.NameKind},         {"EinkNsaAg", &f.EinkNsaAg},   {"HabeWBK", &f.HabeWBK},
        {"HabeWBKB", &f.HabeWBKB},         {"WbkArt", &f.WbkArt},         {"Wirtschaftsgut", &f.Wirtschaftsgut},
        {"VersAnst", &f.VersAnst},         {"FreiwVersArt2", &f.FreiwVersArt2}, {"WohnrFirma", &f.WohnrFirma},
        {"WohnrArt", &f.WohnrArt},         {"DWohnrBank", &f.DWohnrBank}, {"AgBelArtDBel", &f.AgBelArtDBel},
    };
    for (const auto& [n, feld] : felder)
        if (name == QLatin1String(n))
            return *feld;
    throw std::out_of_range(("Zusammenfassung: Feld unbekannt: " + name).toStdString());
}

bool Flagge(const QString& name)
{
    // Reads the data field "ZZZ_" + name and reports whether it is ticked.
    return vb::IsTicked(modDaten::Eingabefelder->GetByName(QStringLiteral("ZZZ_") + name, {}));
}

bool HatArt(const QString& schleife, const QString& artFeld, const QString& art)
{
    // True when any instance of the loop field has exactly this text in artFeld.
    for (const QString& k : Suffixe(Feld(schleife)))
        if (vb::TextOf(Wert(Feld(artFeld), k)) == art)
            return true;
    return false;
}

}  // namespace

Zusammenfassung::Zusammenfassung()
{
    // Frame rows give name, title, side, top and height. Link rows give name, title, frame, rule
    // and target. Any other first column throws, naming the row's line.
    for (const QStringList& z : LeseTabelle(QStringLiteral("zusammenfassung.tsv"), 6)) {
        const QString zeile = QStringLiteral("data/wizard/zusammenfassung.tsv, Zeile ") + z.last();
        if (z[0] == QLatin1String("frame")) {
            rahmen_.push_back({z[1], z[2], z[3] == QLatin1String("rechts"), z[4].toInt(), z[5].toInt()});
            continue;
        }
        if (z[0] != QLatin1String("link"))
            throw std::runtime_error((zeile + QStringLiteral(": frame oder link erwartet")).toStdString());
        ZfLink l;
        l.name = z[1];
        l.titel = z[2];
        l.rahmen = z[3];
        const QString regelArt = z[4].section(QLatin1Char(' '), 0, 0);
        const QString zielArt = z[5].section(QLatin1Char(' '), 0, 0);
        // Only the first word of each rule and target is checked, so an unknown kind stops
        // loading.
        if (WortZahl(regelArt) < 0 || ZielWortZahl(zielArt) < 0)
            throw std::runtime_error((zeile + QStringLiteral(": unbekannte Regel oder unbekanntes Ziel")).toStdString());
        l.regel = Worte(z[4], WortZahl(regelArt));
        l.ziel = Worte(z[5], ZielWortZahl(zielArt));
        links_.push_back(l);
    }
}

const ZfLink& Zusammenfassung::Link(const QString& name) const
{
    // A linear search; an unknown name throws out_of_range.
    for (const ZfLink& l : links_)
        if (l.name == name)
            return l;
    throw std::out_of_range(("Zusammenfassung: Link unbekannt: " + name).toStdString());
}

bool Zusammenfassung::Regel(const QStringList& r) const
{
    const QString& art = r.at(0);
    if (art == QLatin1String("immer"))
        return true;
    if (art == QLatin1String("feld"))
        return Flagge(r.at(1));
    if (art == QLatin1String("anzahl"))
        return Feld(r.at(1)).Count() >= 1;
    // Only the first wage slip is checked. Without a second word, any slip at all enables the
    // link.
    if (art == QLatin1String("lohnzettel")) {
        const QStringList zettel = Suffixe(Feld(QStringLiteral("EinkNsaAg")));
        if (zettel.isEmpty())
            return false;
        return r.size() < 2 || vb::IsTicked(Wert(Feld(r.at(1)), zettel.first()));
    }
    if (art == QLatin1String("werbungskosten"))
        return Flagge(QStringLiteral("HabeSAW")) && HatArt(QStringLiteral("WbkArt"), QStringLiteral("WbkArt"), r.at(1));
    // The n-th purchase exists when the count of purchases is at least n.
    if (art == QLatin1String("kauf"))
        return Flagge(QStringLiteral("HabeAbsetz")) && Feld(QStringLiteral("Wirtschaftsgut")).Count() >= r.at(1).toInt();
    if (art == QLatin1String("privatversicherung"))
        return Flagge(QStringLiteral("HabeSoVers")) && Feld(QStringLiteral("VersAnst")).Count() >= 1;
    if (art == QLatin1String("versicherung"))
        return Flagge(QStringLiteral("HabeSoVers")) && Flagge(QStringLiteral("HabeFreiPens"))
               && HatArt(QStringLiteral("FreiwVersArt2"), QStringLiteral("FreiwVersArt2"), r.at(1));
    if (art == QLatin1String("eigenmittel"))
        return Flagge(QStringLiteral("HabeSoWohnr")) && HatArt(QStringLiteral("WohnrFirma"), QStringLiteral("WohnrArt"), r.at(1));
    // Matches when any bank text contains the word.
    if (art == QLatin1String("kredit")) {
        if (!Flagge(QStringLiteral("HabeSoWohnr")))
            return false;
        const WWCol& bank = Feld(QStringLiteral("DWohnrBank"));
        for (const QString& k : Suffixe(bank))
            if (vb::TextOf(Wert(bank, k)).contains(r.at(1)))
                return true;
    }
    return false;
}

void Zusammenfassung::ZeigeZusammenfassung()
{
    // Every link from the data of the moment: a topic deleted while the summary was open greys
    // its link at the next activation.
    for (ZfLink& l : links_)
        l.aktiviert = Regel(l.regel);
}

QStringList Zusammenfassung::Ziele(const QString& name) const
{
    const ZfLink& l = Link(name);
    if (!l.aktiviert)
        return {};
    const QStringList& z = l.ziel;
    const QString& art = z.at(0);
    // A fixed key with no data lookup. For "erste", when the field has no instances, the bare
    // prefix is returned.
    if (art == QLatin1String("fest"))
        return {z.at(1)};
    if (art == QLatin1String("erste")) {
        const QStringList s = Suffixe(Feld(z.at(2)));
        return {z.at(1) + (s.isEmpty() ? QString() : s.first())};
    }
    QStringList ziele;
    // Gives one key per instance of z[2] whose z[3] equals z[4] exactly. If none match, the list
    // stays empty.
    if (art == QLatin1String("nachart")) {
        for (const QString& k : Suffixe(Feld(z.at(2))))
            if (vb::TextOf(Wert(Feld(z.at(3)), k)) == z.at(4))
                ziele << z.at(1) + k;
    } else if (art == QLatin1String("kauf")) {
        // The n-th purchase is the n-th instance in number order.
        const QStringList s = Suffixe(Feld(QStringLiteral("Wirtschaftsgut")));
        // With suffixes "1" and "3", n = 2 gives the prefix followed by "3". When there are fewer
        // purchases than n, no key is returned.
        const int n = z.at(2).toInt();
        if (n <= s.size())
            ziele << z.at(1) + s.at(n - 1);
    } else if (art == QLatin1String("kredit")) {
        // Gives one key per bank instance whose text contains the word, the same test the kredit
        // rule uses.
        const WWCol& bank = Feld(QStringLiteral("DWohnrBank"));
        for (const QString& k : Suffixe(bank))
            if (vb::TextOf(Wert(bank, k)).contains(z.at(2)))
                ziele << z.at(1) + k;
    }
    return ziele;
}

}  // namespace assistent
