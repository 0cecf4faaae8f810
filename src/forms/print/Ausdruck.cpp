#include "Ausdruck.h"

#include "FormularModell.h"
#include "Seitenrenderer.h"
#include "TextMessung.h"
#include "VbError.h"
#include "modDaten.h"
#include "modFormulare.h"

#include <algorithm>
#include <cmath>

namespace druck {

namespace {

enum class Modus { Originalgroesse, Seitenraender, Skalierung, Optimal };

// The boxes print in the font the forms window gives them, bold; the report's field keeps the
// field's own upright style whatever the screen box shows.
constexpr bool kFett = true;
constexpr bool kKursiv = false;

void Log(const QString& wo, int nummer, const QString& text)
{
    modDaten::ErrorLog.AddToLog(QStringLiteral("Error in frmFormulare.%1: %2 - %3").arg(wo).arg(nummer).arg(text));
}

// The first mode flag that is set, in the order the pages are laid out by; a record without any
// flag is the one the settings give when nothing is stored: fitted to the printable area.
Modus ModusVon(const ::SeitenEinrichtung& e)
{
    if (e.ModusOriginalgroesse)
        return Modus::Originalgroesse;
    if (e.ModusOptimal)
        return Modus::Optimal;
    if (e.ModusSkalierung)
        return Modus::Skalierung;
    if (e.ModusSeitenraender)
        return Modus::Seitenraender;
    return Modus::Optimal;
}

void SetzeModus(::SeitenEinrichtung& e, Modus m)
{
    e.ModusOriginalgroesse = m == Modus::Originalgroesse;
    e.ModusSeitenraender = m == Modus::Seitenraender;
    e.ModusSkalierung = m == Modus::Skalierung;
    e.ModusOptimal = m == Modus::Optimal;
}

double CmZuTwips(double cm)
{
    return cm * 1440.0 / 2.54;
}

// Whole twips, half to the even neighbour.
double Ganz(double twips)
{
    return std::nearbyint(twips);
}

// Fields whose printout is the text as it stands (names, dates, the tax office's code).
bool IstKlartext(const QString& name)
{
    return name.startsWith(QLatin1String("txt_")) && !seitenbild::Gesperrt(name.mid(4));
}

// Fields of two character cells (counts and months): filled with a leading 0.
bool IstZweistellig(const QString& name)
{
    static const QStringList namen{
        QStringLiteral("txt_AnzahlBezugsauszahlendeStellen"), QStringLiteral("txt_FBAnzahlKinder"),
        QStringLiteral("txt_AuslaendEKLohnauswZahl"),         QStringLiteral("txt_BehEigeneGeldvon"),
        QStringLiteral("txt_BehEigeneGeldbis"),               QStringLiteral("txt_BehPartnerGeldvon"),
        QStringLiteral("txt_BehPartnerGeldbis"),              QStringLiteral("txt_AlimVon1"),
        QStringLiteral("txt_AlimBis1"),                       QStringLiteral("txt_UHVon1"),
        QStringLiteral("txt_UHBis1"),                         QStringLiteral("txt_AuBelKind1FBvon"),
        QStringLiteral("txt_AuBelKind1FBbis"),                QStringLiteral("txt_AuBelKind1Pflegevon"),
        QStringLiteral("txt_AuBelKind1Pflegebis")};
    return namen.contains(name);
}

// The alignment the forms window gives a single-line box of that kind and format.
Qt::Alignment BoxAusrichtung(const FormularDefinition& d, int feld)
{
    const QString& typ = d.FeldTyp[feld];
    if (typ == feldtyp::Checkbox || typ == feldtyp::Optionbox)
        return Qt::AlignHCenter;
    if (typ == feldtyp::Textbox && (d.Format[feld] == feldformat::GanzeZahl || d.Format[feld] == feldformat::Geldbetrag))
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

struct Platzierung {
    Modus modus = Modus::Optimal;
    double skalierung = 1;   // mode 3
};

// A box's item rectangle on its report page: the box at 100 % on the page's picture.
QRectF Feldrechteck(const FormularDefinition& d, int feld, const Berichtsseite& s, const Platzierung& pl)
{
    const size_t j = static_cast<size_t>(feld);
    const double top = Ganz(s.Bild.top());
    const double left = Ganz(s.Bild.left());
    switch (pl.modus) {
    case Modus::Originalgroesse:
        return QRectF(d.X[j], top + d.Y[j], d.Breite[j], d.Hoehe[j]);
    case Modus::Skalierung: {
        const double f = pl.skalierung;
        return QRectF(d.X[j] * f + left, d.Y[j] * f + top, d.Breite[j] * f, d.Hoehe[j] * f);
    }
    case Modus::Optimal:
    case Modus::Seitenraender:
        break;
    }
    // Each page at its own factor: pages of different size must not take the last page's.
    const double f = s.Faktor;
    return QRectF(d.X[j] * f + left, d.Y[j] * f + top, d.Breite[j] * f, d.Hoehe[j] * f);
}

Textfeld Boxfeld(const FormularDefinition& d, int feld, const QString& name, const QRectF& r)
{
    Textfeld t;
    t.Name = name;
    t.Rechteck = r;
    t.Schrift = seitenbild::BoxSchrift();
    t.Groesse = d.Schriftgroesse[static_cast<size_t>(feld)];
    t.Fett = kFett;
    t.Kursiv = kKursiv;
    t.UntenBuendig = true;
    return t;
}

// The account number of the official printout: one item per character, 284 twips apart,
// each cut to its 300 twips.
void SplitTextToFields(std::vector<Textfeld>& felder, const FormularDefinition& d, int feld, const Textfeld& erstes,
                       const QString& text)
{
    const size_t j = static_cast<size_t>(feld);
    double left = d.X[j];
    for (qsizetype k = 1; k <= text.size(); ++k) {
        try {
            Textfeld t = erstes;
            if (k >= 2) {
                t.Name = erstes.Name + QLatin1Char('_') + QString::number(k);
                left = std::trunc(left) + kKontoSchritt;
            }
            t.Rechteck = QRectF(left, erstes.Rechteck.top(), kKontoFeldBreite, d.Hoehe[j]);
            t.Text = modFormulare::FitTextToWidth(t.Schrift, t.Groesse, t.Fett, t.Kursiv, text.mid(k - 1, 1),
                                                  kKontoFeldBreite);
            felder.push_back(std::move(t));
        } catch (const vb::VbError& e) {
            Log(QStringLiteral("SplitTextToFields"), e.number(), e.description());
            return;
        }
    }
}

Textfeld Marke(const Berichtsseite& s, QSize bereich)
{
    Textfeld t;
    t.Name = QStringLiteral("txt_Kontrollausdruck");
    // Its place does not shrink with the page: on a page scaled down the mark would run off the
    // paper's right edge, so it is pulled back inside the page area there.
    const double links = std::min(Ganz(s.Bild.left()) + kMarkeLinks, static_cast<double>(bereich.width() - kMarkeBreite));
    t.Rechteck = QRectF(links, Ganz(s.Bild.top()) + kMarkeOben, kMarkeBreite, kMarkeHoehe);
    t.Schrift = QStringLiteral("Liberation Sans");
    t.Groesse = 24;
    t.Farbe = QColor(255, 0, 0);
    t.Text = Markentext();
    return t;
}

}  // namespace

QString Markentext()
{
    return QStringLiteral("Kontrollausdruck für Ablage");
}

QString Fusszeile()
{
    return QStringLiteral("Ausfüllhilfe – kein amtliches Formular");
}

QString Titel()
{
    return QStringLiteral("Steuerformular");
}

QString Feldname(const QString& feldName)
{
    QString n = QStringLiteral("txt_") + feldName;
    n.remove(QLatin1Char('/'));
    n.replace(QStringLiteral("ö"), QStringLiteral("oe"));
    n.replace(QStringLiteral("ä"), QStringLiteral("ae"));
    n.replace(QStringLiteral("ü"), QStringLiteral("ue"));
    return n;
}

QString FillFixedReportFields(const QString& FieldName, bool Kontrollausdruck, const FormularDefinition& def,
                              int fieldIndex, const QString& FontName, double FontSize, bool Italic, bool Bold,
                              const QString& Text, long Width)
{
    const QString klartext = modFormulare::FitTextToWidth(FontName, FontSize, Bold, Italic, Text, Width);
    if (Kontrollausdruck || IstKlartext(FieldName))
        return klartext;
    const QString& format = def.Format[fieldIndex];
    if (IstZweistellig(FieldName))
        return modFormulare::FormatByFieldType(modFormulare::PadRight(klartext, 2, QStringLiteral("0")), format,
                                               QString(), QStringLiteral(" "));
    return modFormulare::FormatByFieldType(klartext, format, QString(), QStringLiteral(" "));
}

std::vector<const Textfeld*> Ausdruck::FelderNamens(const QString& name) const
{
    std::vector<const Textfeld*> gefunden;
    for (const Berichtsseite& s : Seiten)
        for (const Textfeld& t : s.Felder)
            if (t.Name == name)
                gefunden.push_back(&t);
    return gefunden;
}

Ausdruck CreateAusdruck(const FormularModell& modell, bool Kontrollausdruck, const ::SeitenEinrichtung& einrichtung,
                        QSize pageArea)
{
    Ausdruck a;
    a.Kontrollausdruck = Kontrollausdruck;
    auto def = std::make_shared<FormularDefinition>(modell.Def);
    a.def_ = def;
    const FormularDefinition& d = *def;

    if (pageArea.width() <= 0 || pageArea.height() <= 0) {
        Log(QStringLiteral("CreateAusdruck"), 5, QStringLiteral("der Drucker meldet keinen bedruckbaren Bereich, A4 angenommen"));
        pageArea = kA4Twips;
    }
    a.Seitenbereich = pageArea;

    // The official printout is always at original size; only the control copy follows the setup.
    ::SeitenEinrichtung e = einrichtung;
    if (!Kontrollausdruck) {
        e = ::SeitenEinrichtung{};
        e.ModusOriginalgroesse = true;
        e.Skalierung = 100;
    }
    Modus modus = ModusVon(e);
    const double L = CmZuTwips(e.RandLinks), R = CmZuTwips(e.RandRechts), O = CmZuTwips(e.RandOben),
                 U = CmZuTwips(e.RandUnten);

    // A setup that leaves no room for the page would print nothing or mirrored: the page is
    // fitted to the printable area instead.
    const int seiten = d.AnzahlSeitenbilder();
    if (modus == Modus::Skalierung && !(e.Skalierung > 0)) {
        Log(QStringLiteral("CreateAusdruck"), 5,
            QStringLiteral("Skalierung %1 % lässt keinen Platz, die Seiten werden eingepasst").arg(e.Skalierung));
        modus = Modus::Optimal;
    }
    if (modus == Modus::Seitenraender) {
        for (int k = 1; k <= seiten; ++k) {
            const Seitenbeschreibung& s = d.SeiteNr(k);
            if (!(s.breite - L - R > 0) || !(s.hoehe - O - U > 0)) {
                Log(QStringLiteral("CreateAusdruck"), 5,
                    QStringLiteral("die Seitenränder lassen keinen Platz, die Seiten werden eingepasst"));
                modus = Modus::Optimal;
                break;
            }
        }
    }
    SetzeModus(e, modus);
    a.Einrichtung = e;
    Platzierung pl{modus, e.Skalierung / 100.0};

    // The pages. Every page of the form prints; a page without description prints blank with
    // its frames and texts, never with another page's picture.
    for (int k = 1; k <= seiten; ++k) {
        const Seitenbeschreibung& s = d.SeiteNr(k);
        if (!s.vorhanden)
            Log(QStringLiteral("CreateAusdruck"), 53,
                QStringLiteral("Seitenbeschreibung \"%1\" der Seite %2 fehlt").arg(d.SeitenBilder.value(k)).arg(k));
        const double w = s.breite, h = s.hoehe;
        Berichtsseite b;
        b.Seite = k;
        double f = 1;
        switch (modus) {
        case Modus::Originalgroesse:
            b.Bild = QRectF(0, 0, w, h);
            break;
        case Modus::Optimal: {
            const double pw = std::min<double>(pageArea.width(), w);
            const double ph = std::min<double>(pageArea.height(), h);
            f = std::min(pw / w, ph / h);
            // Centred in its own size, as long as that keeps it inside the printable area: an A4
            // page fitted by its height would otherwise lose its lower and right edges, by half
            // of what it shrank.
            const double breite = w * f, hoehe = h * f;
            b.Bild = QRectF(std::min((w - breite) / 2, pageArea.width() - breite),
                            std::min((h - hoehe) / 2, pageArea.height() - hoehe), breite, hoehe);
            break;
        }
        case Modus::Skalierung:
            f = pl.skalierung;
            b.Bild = QRectF((w - w * f) / 2, (h - h * f) / 2, w * f, h * f);
            break;
        case Modus::Seitenraender:
            f = std::min((w - L - R) / w, (h - O - U) / h);
            b.Bild = QRectF(L + (w - w * f - L - R) / 2, O + (h - h * f - O - U) / 2, w * f, h * f);
            break;
        }
        b.Faktor = f;
        a.Seiten.push_back(std::move(b));
    }

    // The control copy carries its mark on page 1 whether a box there is filled or not.
    if (Kontrollausdruck && !a.Seiten.empty())
        a.Seiten.front().Felder.push_back(Marke(a.Seiten.front(), pageArea));

    // The report page of a box's field; none for a box without field or a field on page 0.
    auto seiteVon = [&](int feld) -> Berichtsseite* {
        if (feld < 1 || feld > d.AnzahlFelder())
            return nullptr;
        const int p = d.Seite[static_cast<size_t>(feld)];
        return p >= 1 && p <= seiten ? &a.Seiten[static_cast<size_t>(p - 1)] : nullptr;
    };

    for (size_t i = 1; i < modell.Box.size(); ++i) {
        const QString& text = modell.Box[i].Text;
        if (text.isEmpty())
            continue;
        const int j = modell.BoxFeld[i];
        Berichtsseite* s = seiteVon(j);
        if (s == nullptr)
            continue;
        try {
            Textfeld t = Boxfeld(d, j, Feldname(d.FeldName[j]), Feldrechteck(d, j, *s, pl));
            t.Ausrichtung = BoxAusrichtung(d, j);
            if (!Kontrollausdruck && t.Name == QLatin1String("txt_KontoNr")) {
                SplitTextToFields(s->Felder, d, j, t, text);
                continue;
            }
            // Cut to the box's width at 100 %: the printout does not depend on the zoom shown.
            t.Text = FillFixedReportFields(t.Name, Kontrollausdruck, d, j, t.Schrift, t.Groesse, t.Kursiv, t.Fett, text,
                                           static_cast<long>(Ganz(d.Breite[static_cast<size_t>(j)])));
            const seitenbild::BoxRahmen rahmen = seitenbild::Rahmen(d, j);
            if (!Kontrollausdruck && !IstKlartext(t.Name) && rahmen.art == seitenbild::BoxRahmen::Art::Zellen
                && rahmen.zellen > 0) {
                // One character per cell: what the cells cannot hold is not printed.
                t.Zellen = rahmen.zellen;
                t.Zelle = rahmen.zellenbreite * t.Rechteck.width() / std::max(1, d.Breite[static_cast<size_t>(j)]);
                t.Text = t.Text.left(2 * rahmen.zellen - 1);
            }
            s->Felder.push_back(std::move(t));
        } catch (const vb::VbError& e) {
            Log(QStringLiteral("CreateAusdruck"), e.number(), e.description());
        }
    }

    for (size_t i = 1; i < modell.MultiBox.size(); ++i) {
        const int j = modell.MultiBoxFeld[i];
        Berichtsseite* s = seiteVon(j);
        if (s == nullptr)
            continue;
        Textfeld t = Boxfeld(d, j, QStringLiteral("txt_") + d.FeldName[j], Feldrechteck(d, j, *s, pl));
        t.MultiLine = true;
        t.Text = modell.MultiBox[i].Text;
        s->Felder.push_back(std::move(t));
    }
    return a;
}

}  // namespace druck
