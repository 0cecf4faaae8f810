// pellinor-page: draws one page of L1, L1i or L1k as the forms window shows it, or prints the
// form as the forms window's print and PDF commands do.
//
//   pellinor-page [--client FILE] [--png OUT | --pdf OUT] [--zoom PCT] [--namen] [--liste]
//                 [--formeln] [--pruefen] FORM[:INSTANZ] SEITE
//   pellinor-page [--client FILE] (--druck | --kontroll [--modus 1-4] [--raender L,R,O,U]
//                 [--skalierung PCT] [--bereich BxH]) [--png OUT | --pdf OUT] [--liste] [--formeln]
//                 FORM[:INSTANZ] (SEITE | --alle [--anhang])
//
// With a client (a pellinor-calc client file) the tool computes the assessment, builds the form
// content and fills the entry as the window fills it (and evaluates the box formulas with
// --formeln). --png writes the page at the zoom (100 % = 96 dpi), --pdf as a vector page,
// --namen writes each box's name into its frame, --liste prints each box of the page: name,
// FeldTyp, x, Y, Breite, Hoehe and text, separated by TABs. --pruefen checks the whole forms
// database and prints each problem with its table and row; FORM and SEITE may then be left out.
//
// --druck builds the official printout of the form, --kontroll the control copy laid out by the
// page setup given (mode 1 original size, 2 inside the margins in cm, 3 scaled, 4 fitted to the
// page area; 4 when nothing is given). The page area is the whole A4 sheet, as for PDF, or B × H
// twips (a printer's printable area). --pdf writes the report page SEITE, or with --alle every
// page and with --anhang the form's appendix behind them, as the PDF command writes them; --png
// writes the report page SEITE; --liste prints the items of the report pages written: page, name,
// left, top, width, height and text, separated by TABs. The last line says how many form and
// appendix pages were written.
//
// Exit status: 0 done (no problem found); 1 an unknown form or page, an output that cannot be
// written, or problems found by --pruefen; 2 a bad call, or a client file that cannot be read or
// has bad lines; 3 the computation or the form build failed; 4 the masks cannot be loaded.

#include "Ausdruck.h"
#include "Befehlszeile.h"
#include "CalcInput.h"
#include "CalcRun.h"
#include "FillTaxForms.h"
#include "FormularDatenbank.h"
#include "FormularModell.h"
#include "FormularPruefung.h"
#include "Seitenrenderer.h"
#include "VbError.h"
#include "clsTaxFormSpecific.h"
#include "clsTaxFormsContent.h"
#include "modDaten.h"
#include "modKonstante.h"
#include "modMain.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTextStream>
#include <cmath>

namespace {

struct Aufruf {
    QString client, png, pdf, formular;
    double zoom = 100;
    bool namen = false, liste = false, formeln = false, pruefen = false;
    // The printout: official (--druck) or control copy (--kontroll), every page, the appendix.
    bool druck = false, kontroll = false, alle = false, anhang = false;
    ::SeitenEinrichtung einrichtung;
    QSize bereich = druck::kA4Twips;
    long nummer = 0;
    int instanz = 0;
    int seite = 0;
};

int Fehler(QTextStream& err, const QString& text, int status)
{
    err << "pellinor-page: " << text << "\n";
    return status;
}

long Nummer(const QString& kuerzel)
{
    for (long n = 1; n <= 3; ++n)
        if (formularnummern::Kuerzel(n) == kuerzel)
            return n;
    return 0;
}

// Decimal numbers of the options in either notation ("2,5" or "2.5").
double Zahl(QString text, bool& ok)
{
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return text.toDouble(&ok);
}

// The printout of the form the model shows, as the print and PDF commands build it.
int Drucke(const Aufruf& a, const FormularModell& m, QTextStream& out, QTextStream& err)
{
    const druck::Ausdruck bericht = druck::CreateAusdruck(m, a.kontroll, a.einrichtung, a.bereich);
    if (!a.alle && (a.seite < 1 || a.seite > bericht.SeitenAnzahl()))
        return Fehler(err, QStringLiteral("das Formular %1 hat keine Seite %2").arg(m.Def.Kuerzel).arg(a.seite), 1);
    // The appendix as the commands take it: only when the window offers the form's appendix.
    const QTextDocument* anhang = nullptr;
    if (a.anhang && m.AnhangMenue) {
        if (clsTaxFormSpecific* inhalt =
                modDaten::AktuellerTaxFormsContent().GetSpecificFormObject(m.Def.FormularNr, m.Def.SubForm))
            anhang = &inhalt->RTF();
    }
    const int von = a.alle ? 1 : a.seite;
    const int bis = a.alle ? bericht.SeitenAnzahl() : a.seite;
    if (a.liste) {
        for (int k = von; k <= bis; ++k)
            for (const druck::Textfeld& t : bericht.Seiten[static_cast<size_t>(k - 1)].Felder) {
                QString text = t.Text;
                text.replace(QLatin1String("\r\n"), QLatin1String("\\n"));
                out << k << '\t' << t.Name << '\t' << t.Rechteck.left() << '\t' << t.Rechteck.top() << '\t'
                    << t.Rechteck.width() << '\t' << t.Rechteck.height() << '\t' << text << "\n";
            }
    }
    if (!a.png.isEmpty()) {
        const double massstab = 96.0 / 1440.0 * a.zoom / 100.0;
        QImage bild(static_cast<int>(std::lround(bericht.Seitenbereich.width() * massstab)),
                    static_cast<int>(std::lround(bericht.Seitenbereich.height() * massstab)), QImage::Format_RGB32);
        bild.fill(Qt::white);
        {
            QPainter p(&bild);
            p.setRenderHint(QPainter::Antialiasing, true);
            bericht.ZeichneSeite(p, a.seite - 1, QRectF(0, 0, bild.width(), bild.height()));
        }
        if (!bild.save(a.png, "PNG"))
            return Fehler(err, QStringLiteral("\"%1\" lässt sich nicht schreiben").arg(a.png), 1);
    }
    int anhangSeiten = 0;
    if (!a.pdf.isEmpty()) {
        QString fehler;
        if (!druck::SchreibePdf(a.pdf, bericht, anhang, fehler, a.alle ? 0 : a.seite))
            return Fehler(err, QStringLiteral("\"%1\" lässt sich nicht schreiben: %2").arg(a.pdf, fehler), 1);
        if (anhang != nullptr)
            anhangSeiten = druck::AnhangSeiten(*anhang, bericht.Seitenbereich).SeitenAnzahl();
    }
    out << QStringLiteral("Formularseiten: %1, Anhangseiten: %2").arg(bis - von + 1).arg(anhangSeiten) << "\n";
    return 0;
}

werkzeug::Befehlszeile Befehlszeile()
{
    werkzeug::Befehlszeile zeile(
        QStringLiteral("pellinor-page"),
        QStringLiteral(
            "Aufruf: pellinor-page [--client DATEI] [--png AUS | --pdf AUS] [--zoom PROZENT] [--namen] [--liste] "
            "[--formeln] [--pruefen] FORMULAR[:INSTANZ] SEITE\n"
            "       pellinor-page [--client DATEI] (--druck | --kontroll [--modus 1-4] [--raender L,R,O,U] "
            "[--skalierung PROZENT] [--bereich BxH]) [--png AUS | --pdf AUS] [--liste] [--formeln] "
            "FORMULAR[:INSTANZ] (SEITE | --alle [--anhang])\n"
            "  Zeichnet eine Seite von L1, L1i oder L1k wie das Formularfenster, oder druckt das Formular wie\n"
            "  dessen Druck- und PDF-Befehle.\n"
            "  --client DATEI  der Mandant (Eingabe wie pellinor-calc): berechnet und in die Formulare gefüllt\n"
            "  --png, --pdf    die Seite als Bild (--zoom, 100 % = 96 dpi) oder als PDF\n"
            "  --namen         der Name jedes Feldes in seinem Rahmen; --liste: jedes Feld der Seite\n"
            "  --formeln       die Feldformeln ausgewertet\n"
            "  --pruefen       prüft die ganze Formulardatenbank; FORMULAR und SEITE dürfen dann fehlen\n"
            "  --druck         der amtliche Ausdruck; --kontroll die Kontrollausgabe mit der Seiteneinrichtung\n"
            "                  (--modus 1 Originalgröße, 2 Ränder in cm, 3 skaliert, 4 eingepasst)\n"
            "  --alle          alle Seiten, --anhang mit dem Anhang des Formulars\n"));
    for (const char* schalter : {"namen", "liste", "formeln", "pruefen", "druck", "kontroll", "alle", "anhang"})
        zeile.Schalter(QString::fromLatin1(schalter));
    for (const char* option : {"client", "png", "pdf", "zoom", "modus", "raender", "skalierung", "bereich"})
        zeile.Option(QString::fromLatin1(option));
    return zeile;
}

// The call as the tool runs it; the reason when it is bad, else "". The form and page words are
// read later, once the database check (which needs none) has run.
QString Lies(const werkzeug::Befehlszeile& zeile, Aufruf& a)
{
    a.client = zeile.Wert(QStringLiteral("client"));
    a.png = zeile.Wert(QStringLiteral("png"));
    a.pdf = zeile.Wert(QStringLiteral("pdf"));
    a.namen = zeile.Hat(QStringLiteral("namen"));
    a.liste = zeile.Hat(QStringLiteral("liste"));
    a.formeln = zeile.Hat(QStringLiteral("formeln"));
    a.pruefen = zeile.Hat(QStringLiteral("pruefen"));
    a.druck = zeile.Hat(QStringLiteral("druck"));
    a.kontroll = zeile.Hat(QStringLiteral("kontroll"));
    a.alle = zeile.Hat(QStringLiteral("alle"));
    a.anhang = zeile.Hat(QStringLiteral("anhang"));
    bool ok = true;
    if (zeile.Hat(QStringLiteral("zoom"))) {
        a.zoom = zeile.Wert(QStringLiteral("zoom")).toDouble(&ok);
        if (!ok || a.zoom < 1 || a.zoom > 1000)
            return QStringLiteral("--zoom braucht eine Zahl von 1 bis 1000");
    }
    SeitenEinrichtung& e = a.einrichtung;
    e.Skalierung = 100;
    e.ModusOptimal = true;
    if (zeile.Hat(QStringLiteral("modus"))) {
        const int modus = zeile.Wert(QStringLiteral("modus")).toInt(&ok);
        if (!ok || modus < 1 || modus > 4)
            return QStringLiteral("--modus braucht 1, 2, 3 oder 4");
        e.ModusOriginalgroesse = modus == 1;
        e.ModusSeitenraender = modus == 2;
        e.ModusSkalierung = modus == 3;
        e.ModusOptimal = modus == 4;
    }
    if (zeile.Hat(QStringLiteral("raender"))) {
        const QStringList r = zeile.Wert(QStringLiteral("raender")).split(QLatin1Char(','));
        ok = r.size() == 4;
        double* ziel[] = {&e.RandLinks, &e.RandRechts, &e.RandOben, &e.RandUnten};
        for (int k = 0; ok && k < 4; ++k)
            *ziel[k] = Zahl(r[k], ok);
        if (!ok)
            return QStringLiteral("--raender braucht vier Zahlen L,R,O,U");
    }
    if (zeile.Hat(QStringLiteral("skalierung"))) {
        e.Skalierung = Zahl(zeile.Wert(QStringLiteral("skalierung")), ok);
        if (!ok)
            return QStringLiteral("--skalierung braucht eine Zahl");
    }
    if (zeile.Hat(QStringLiteral("bereich"))) {
        const QStringList r = zeile.Wert(QStringLiteral("bereich")).split(QLatin1Char('x'));
        ok = r.size() == 2;
        if (ok)
            a.bereich = QSize(r[0].toInt(&ok), ok ? r[1].toInt(&ok) : 0);
        if (!ok || a.bereich.width() <= 0 || a.bereich.height() <= 0)
            return QStringLiteral("--bereich braucht Breite x Höhe in Twips");
    }
    const bool bericht = a.druck || a.kontroll;
    if ((!a.png.isEmpty() && !a.pdf.isEmpty()) || (a.druck && a.kontroll) || (!bericht && (a.alle || a.anhang))
        || (a.anhang && !a.alle) || (a.alle && !a.png.isEmpty()))
        return QStringLiteral("diese Optionen passen nicht zusammen");
    return {};
}

// FORMULAR[:INSTANZ] and SEITE of the free words. The status when they name nothing, else 0.
int LiesFormular(const werkzeug::Befehlszeile& zeile, Aufruf& a, QTextStream& err)
{
    const QStringList& frei = zeile.Frei();
    if (frei.size() != (a.alle ? 1 : 2))
        return zeile.Falsch(err, a.alle ? QStringLiteral("FORMULAR erwartet") : QStringLiteral("FORMULAR und SEITE erwartet"));
    a.formular = frei[0];
    const QStringList teile = frei[0].split(QLatin1Char(':'));
    a.nummer = Nummer(teile[0]);
    if (a.nummer == 0 || teile.size() > 2)
        return Fehler(err, QStringLiteral("unbekanntes Formular \"%1\" (L1, L1i oder L1k)").arg(frei[0]), 1);
    bool ok = true;
    if (teile.size() == 2)
        a.instanz = teile[1].toInt(&ok);
    else if (a.nummer == 3)
        a.instanz = 1;
    if (!ok || (a.nummer != 3 && a.instanz != 0) || (a.nummer == 3 && a.instanz < 1))
        return Fehler(err, QStringLiteral("unbekannte Instanz \"%1\"").arg(frei[0]), 1);
    if (!a.alle) {
        a.seite = frei[1].toInt(&ok);
        if (!ok)
            return Fehler(err, QStringLiteral("unbekannte Seite \"%1\"").arg(frei[1]), 1);
    }
    return 0;
}

// --pruefen: every problem of the forms database, one a line. 1 when there is one, else 0.
int PruefeDatenbank(QTextStream& out)
{
    const QStringList probleme = formularpruefung::Pruefe(formulardb::Pfad(), modKonstante::SteuerJahr());
    for (const QString& p : probleme)
        out << p << "\n";
    return probleme.isEmpty() ? 0 : 1;
}

// The form content: the client's, computed and built, or an empty one. The status of a failure,
// else 0.
int BaueInhalt(const Aufruf& a, const QString& ordner, QTextStream& err)
{
    if (a.client.isEmpty()) {
        modDaten::NeueTaxFormsContent();
        return 0;
    }
    if (const int s = calc::LoadClient(a.client, ordner, QStringLiteral("pellinor-page"), err); s != 0)
        return s;
    try {
        calc::RunAssessment();
    } catch (const vb::VbError& e) {
        return Fehler(err, QStringLiteral("Berechnung abgebrochen: Fehler %1: %2").arg(e.number()).arg(e.description()), 3);
    }
    const modFormulare::FormBuildErgebnis ergebnis = modFormulare::FillTaxForms();
    return ergebnis.Erfolg ? 0 : Fehler(err, ergebnis.Meldung(), 3);
}

// The form in the model, as the forms window opens it. The status of a failure, else 0.
int LadeFormular(const Aufruf& a, FormularModell& m, QTextStream& err)
{
    if (!m.Oeffne())
        return Fehler(err, QStringLiteral("die Formulardatenbank lässt sich nicht lesen"), 1);
    if (a.nummer == 3 && a.instanz > modDaten::AktuellerTaxFormsContent().L1k.Count())
        return Fehler(err, QStringLiteral("unbekannte Instanz \"%1\"").arg(a.formular), 1);
    if (a.nummer != 1 && !m.GenericTaxFromClick(a.nummer, a.instanz))
        return Fehler(err, QStringLiteral("das Formular lässt sich nicht laden"), 1);
    if (a.formeln)
        m.Wertformeln(true);
    return 0;
}

// One page as the forms window shows it: its boxes listed, pictured or written as a PDF.
int ZeichneSeite(const Aufruf& a, const FormularModell& m, QTextStream& out, QTextStream& err)
{
    if (a.seite < 1 || a.seite > m.Def.AnzahlSeitenbilder())
        return Fehler(err, QStringLiteral("das Formular %1 hat keine Seite %2").arg(m.Def.Kuerzel).arg(a.seite), 1);

    QStringList texte{QString()};
    for (int k = 1; k <= m.Def.AnzahlFelder(); ++k) {
        if (m.Def.FeldTyp[k] == feldtyp::FinanzamtAdresse) {
            const auto it = std::find(m.MultiBoxFeld.begin(), m.MultiBoxFeld.end(), k);
            texte << m.MultiBox[static_cast<size_t>(it - m.MultiBoxFeld.begin())].Text;
        } else {
            texte << m.FeldText(k);
        }
    }

    if (a.liste) {
        for (int k = 1; k <= m.Def.AnzahlFelder(); ++k) {
            const size_t i = static_cast<size_t>(k);
            if (m.Def.Seite[i] != a.seite)
                continue;
            QString text = texte[k];
            text.replace(QLatin1String("\r\n"), QLatin1String("\\n"));
            out << m.Def.FeldName[k] << '\t' << m.Def.FeldTyp[k] << '\t' << m.Def.X[i] << '\t' << m.Def.Y[i] << '\t'
                << m.Def.Breite[i] << '\t' << m.Def.Hoehe[i] << '\t' << text << "\n";
        }
    }

    seitenbild::Optionen o;
    o.texte = texte;
    o.namen = a.namen;
    const Seitenbeschreibung& s = m.Def.SeiteNr(a.seite);
    if (!a.png.isEmpty()) {
        const double massstab = 96.0 / 1440.0 * a.zoom / 100.0;
        QImage bild(static_cast<int>(std::lround(s.breite * massstab)), static_cast<int>(std::lround(s.hoehe * massstab)),
                    QImage::Format_RGB32);
        bild.fill(Qt::white);
        {
            QPainter p(&bild);
            seitenbild::Zeichne(p, m.Def, a.seite, massstab, o);
        }
        if (!bild.save(a.png, "PNG"))
            return Fehler(err, QStringLiteral("\"%1\" lässt sich nicht schreiben").arg(a.png), 1);
    }
    if (!a.pdf.isEmpty()) {
        QFile datei(a.pdf);
        if (!datei.open(QIODevice::WriteOnly))
            return Fehler(err, QStringLiteral("\"%1\" lässt sich nicht schreiben").arg(a.pdf), 1);
        QPdfWriter pdf(&datei);
        pdf.setResolution(1440);
        pdf.setPageSize(QPageSize(QSizeF(s.breite / 1440.0 * 25.4, s.hoehe / 1440.0 * 25.4), QPageSize::Millimeter));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setTitle(m.Titel);
        QPainter p(&pdf);
        seitenbild::Zeichne(p, m.Def, a.seite, pdf.resolution() / 1440.0, o);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    werkzeug::Befehlszeile zeile = Befehlszeile();
    Aufruf a;
    if (const auto status = zeile.Lies(argc, argv, [&] { return Lies(zeile, a); }))
        return *status;
    QTextStream out(stdout);
    QTextStream err(stderr);
    werkzeug::OhneFenster();
    QGuiApplication app(argc, argv);
    const QString ordner = werkzeug::Programmordner(QStringLiteral(PELLINOR_DEFAULT_PROGRAM_DIR));
    modMain::SetProgramFolder(ordner);

    int status = 0;
    if (a.pruefen) {
        status = PruefeDatenbank(out);
        if (zeile.Frei().isEmpty())
            return status;
    }
    if (const int s = LiesFormular(zeile, a, err))
        return s;
    if (const int s = BaueInhalt(a, ordner, err))
        return s;
    FormularModell m;
    if (const int s = LadeFormular(a, m, err))
        return s;
    if (a.druck || a.kontroll)
        return Drucke(a, m, out, err);
    if (const int s = ZeichneSeite(a, m, out, err))
        return s;
    return status;
}
