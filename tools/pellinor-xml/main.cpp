// pellinor-xml: runs an export without a window and shows what it did: any return of the export
// table (data/xmlexport/Befehle.tsv, its code in lower case), through its driver, the export
// library or the program's own writer.
//
//   pellinor-xml CODE [--client FILE] [--kaesten FILE] [--eigennamen]
//                [--stnr TEXT] [--aufrufe] [--trotzdem] [--zeit JJJJ-MM-TTThh:mm:ss] --datei OUT
//   pellinor-xml CODE --pruefen FILE
//   pellinor-xml --land NAME
//
// --client builds the form content of a pellinor-forms client file (fields, "!" lines) with the
// enable states the window's open gives the client, as the window builds the return it files;
// --kaesten reads box fixtures as pellinor-forms prints them (over the built content, or alone);
// for E6, K1 and Verf60 every line must name a form of the return and a box its table reads, and
// "Form@Gehalten=ja" makes the form's lines the texts the window kept of it. --eigennamen
// answers every box with its own name, so that --aufrufe shows which box each element reads.
// The export runs with scripted answers: the message window is answered "Trotz Fehler
// exportieren" only with --trotzdem. --aufrufe prints the library's calls; then the log, the
// message list and what became of the file follow. --zeit fixes the creation time in the file.
// An own writer's messages are printed as "Fehler|Warnung|Hinweis: field: text". L1 asks for the
// tax number: --stnr answers, else the client's StNr. The applications are read from their
// form's boxes (fixtures "AS30.UFA=09"). --pruefen checks a written file against its schema.
// --land prints the code the exports write for a country name ("" and status 1 for none).
//
// Exit status (also --help, which prints the usage and ends with 0): 0 the file was written (and is valid against its schema); 1 findings, no file;
// 2 bad call or bad input ("Zeile n: …" for the lines of a fixture); 3 the run failed.

#include "Befehlszeile.h"
#include "ByName.h"
#include "Conversion.h"
#include "Elementtabellen.h"
#include "Exportbefehle.h"
#include "Exporttreiber.h"
#include "XsdPruefung.h"
#include "XmlSchreiberBasis.h"
#include "frmL1XMLStnr.h"
#include "CalcRun.h"
#include "Exportlauf.h"
#include "Fehlerfenster.h"
#include "FormsInput.h"
#include "Formularquelle.h"
#include "Kaesten.h"
#include "XMLExport.h"
#include "clsLaenderList.h"
#include "clsBerechnung.h"
#include "clsError.h"
#include "clsTaxFormsContent.h"
#include "frmXMLok.h"
#include "modDaten.h"
#include "modMain.h"
#include "modXML.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMap>
#include <QTextStream>
#include <memory>

namespace {

// The message window of the tool: prints nothing itself (the tool prints the list), answers
// as the call says.
class Antwort : public modPlausible::Fehlerfenster {
public:
    explicit Antwort(bool trotzdem) : trotzdem_(trotzdem) {}
    bool Execute(bool, bool) override { return false; }
    bool ExecuteE1U1K1(const clsError& liste, const QString&, bool& RetVal) override
    {
        if (liste.Count() == 0)
            return false;
        if (trotzdem_)
            RetVal = true;
        return true;
    }

    // The own writers' views: nothing written unless the call says so.
    bool executeL1(const XmlPruefergebnis&) override { return !trotzdem_; }
    bool executeAS30(const XmlPruefergebnis&) override { return !trotzdem_; }
    bool executeAS31(const XmlPruefergebnis&) override { return !trotzdem_; }
    bool executeAS32(const XmlPruefergebnis&) override { return !trotzdem_; }
    bool executeU30(const XmlPruefergebnis&) override { return !trotzdem_; }
    bool ExecuteU31(const XmlPruefergebnis&) override { return !trotzdem_; }

private:
    bool trotzdem_;
};

// The codes of the export table, in lower case as the call names them.
QStringList Arten()
{
    QStringList arten;
    for (const xmlexport::Exportbefehl& b : xmlexport::Exportbefehle())
        arten << b.Code.toLower();
    return arten;
}

// The sub-form each form of a return goes out as, by form number.
const std::map<int, const char*>& Unterformulare(const QString& art)
{
    static const std::map<QString, std::map<int, const char*>> formulare{
        {QStringLiteral("e6"),
         {{27, "E6"}, {44, "E61"}, {28, "E6AGW"}, {30, "E6AGW"}, {32, "E6AGW"}, {29, "E6A-1GW"}, {31, "E6A-1GW"},
          {33, "E6A-1GW"}, {34, "E6b"}, {35, "E6b"}, {36, "E6b"}, {37, "E6b"}, {38, "E6b"}, {39, "E6b"}, {40, "E6b"},
          {41, "E6b"}, {42, "E6b"}, {43, "E6b"}, {45, "E6c"}}},
        {QStringLiteral("k1"), {{47, "K1"}, {48, "K10"}, {49, "K11"}, {50, "K12"}, {51, "K1g"}}},
        {QStringLiteral("verf60"), {{26, "Verf60"}}},
    };
    return formulare.at(art);
}

// A fixture of E6, K1 or Verf60 names the return's forms and only boxes its tables read.
xmltool::Kastenpruefung Pruefung(const QString& art)
{
    return [art](int formNr, const QString& form, const QString& kasten) -> QString {
        const auto& formulare = Unterformulare(art);
        const auto f = formulare.find(formNr);
        if (f == formulare.end())
            return QStringLiteral("Formular \"%1\" gehört nicht zur Erklärung %2").arg(form, art.toUpper());
        const xmlexport::Unterformular* u = xmlexport::FindeUnterformular(art == QLatin1String("verf60") ? QStringLiteral("Verf60")
                                                                                                         : art.toUpper(),
                                                                          QString::fromLatin1(f->second));
        for (const xmlexport::ElementZeile& z : u->Zeilen)
            if (kasten.compare(QLatin1String(z.Kasten), Qt::CaseInsensitive) == 0)
                return {};
        return QStringLiteral("kein Element von %1 liest das Kästchen \"%2\"").arg(form, kasten);
    };
}

// The messages of an own writer, kind by kind; a text's closing line break is dropped.
void DruckeMeldungen(const XmlPruefergebnis& w, QTextStream& out)
{
    static const char* const arten[] = {"Fehler", "Warnung", "Hinweis"};
    bool erste = true;
    for (long art = 1; art <= 3; ++art)
        for (int i = 1; i <= w.GetMsgListCount(art); ++i) {
            if (erste)
                out << "Meldungen:\n";
            erste = false;
            QString feld, text;
            w.GetMsgListItems(feld, text, static_cast<std::int16_t>(i), art);
            while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
                text.chop(1);
            text.replace(QLatin1String("\r\n"), QLatin1String(" / "));
            out << arten[art - 1] << ": " << feld << ": " << text << "\n";
        }
}

bool Lies(const QString& pfad, QString& text, QTextStream& err)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        err << "pellinor-xml: " << pfad << ": " << f.errorString() << "\n";
        return false;
    }
    text = modMain::DecodeText(f.readAll());
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    werkzeug::Befehlszeile zeile(
        QStringLiteral("pellinor-xml"),
        QStringLiteral("Aufruf: pellinor-xml %1 [--client DATEI] [--kaesten DATEI]\n"
                       "                    [--eigennamen] [--stnr TEXT] [--aufrufe] [--trotzdem]\n"
                       "                    [--zeit JJJJ-MM-TTThh:mm:ss] --datei AUS\n"
                       "       pellinor-xml %1 --pruefen DATEI\n"
                       "       pellinor-xml --land NAME\n"
                       "  Exportiert eine Erklärung über ihren Treiber (die Exportbibliothek oder den eigenen Schreiber)\n"
                       "  und zeigt Aufrufe, Protokoll und Meldungen (Art: Feld: Text).\n"
                       "  --client DATEI   baut die Formulare des Mandanten in DATEI (Eingabe wie pellinor-forms) mit den\n"
                       "                   Feldzuständen, die ihm das Öffnen im Programm gibt\n"
                       "  --kaesten DATEI  liest Kästchenwerte, wie pellinor-forms sie ausgibt; \"Formular@Gehalten=ja\":\n"
                       "                   die Werte sind die, die das Fenster beim Verlassen behielt\n"
                       "  --eigennamen     jedes Kästchen liefert seinen eigenen Namen\n"
                       "  --aufrufe        zeigt jeden Aufruf der Bibliothek\n"
                       "  --trotzdem       schreibt die Datei trotz Meldungen (\"Trotz Fehler exportieren\")\n"
                       "  --zeit           Datum und Uhrzeit der Erstellung in der Datei\n"
                       "  --stnr TEXT      die Steuernummer, die L1 erfragt (sonst die des Mandanten)\n"
                       "  --pruefen DATEI  prüft eine geschriebene Datei gegen ihr Schema\n"
                       "  --land NAME      das Länderkennzeichen, das die Exporte für NAME schreiben\n"
                       "  --datei AUS      die XML-Datei\n"
                       "  Ergebnis: 0 geschrieben, 1 Meldungen und keine Datei, 2 falscher Aufruf, 3 Abbruch\n")
            .arg(Arten().join(QLatin1Char('|'))));
    zeile.Option(QStringLiteral("client"))
        .Option(QStringLiteral("kaesten"))
        .Option(QStringLiteral("datei"))
        .Option(QStringLiteral("zeit"))
        .Option(QStringLiteral("stnr"))
        .Option(QStringLiteral("pruefen"))
        .Option(QStringLiteral("land"))
        .Schalter(QStringLiteral("aufrufe"))
        .Schalter(QStringLiteral("eigennamen"))
        .Schalter(QStringLiteral("trotzdem"));
    QDateTime uhrzeit;
    const auto status = zeile.Lies(argc, argv, [&]() -> QString {
        if (zeile.Hat(QStringLiteral("land")))
            return zeile.Frei().isEmpty() ? QString() : QStringLiteral("--land steht allein");
        if (zeile.Frei().size() != 1 || !Arten().contains(zeile.Frei()[0])) {
            const QStringList arten = Arten();
            return arten.mid(0, arten.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" oder ")
                   + arten.value(arten.size() - 1) + QStringLiteral(" fehlt");
        }
        if (zeile.Hat(QStringLiteral("pruefen")))
            return {};
        if (zeile.Wert(QStringLiteral("datei")).isEmpty())
            return QStringLiteral("--datei fehlt");
        if (!zeile.Hat(QStringLiteral("client")) && !zeile.Hat(QStringLiteral("kaesten"))
            && !zeile.Hat(QStringLiteral("eigennamen")))
            return QStringLiteral("--client, --kaesten oder --eigennamen fehlt");
        if (zeile.Hat(QStringLiteral("zeit"))) {
            uhrzeit = QDateTime::fromString(zeile.Wert(QStringLiteral("zeit")), Qt::ISODate);
            if (!uhrzeit.isValid())
                return QStringLiteral("--zeit ist keine Zeit JJJJ-MM-TTThh:mm:ss");
        }
        return {};
    });
    if (status)
        return *status;
    // The form build measures appendix texts in fonts; no window is ever shown.
    werkzeug::OhneFenster();
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (zeile.Hat(QStringLiteral("land"))) {
        const QString kuerzel = modDaten::LaenderList().GetKuerzelByLangbez(zeile.Wert(QStringLiteral("land")));
        out << kuerzel << "\n";
        return kuerzel.isEmpty() ? 1 : 0;
    }
    const QString art = zeile.Frei()[0];
    const QString client = zeile.Wert(QStringLiteral("client"));
    const QString kaesten = zeile.Wert(QStringLiteral("kaesten"));
    const QString datei = zeile.Wert(QStringLiteral("datei"));
    const bool aufrufe = zeile.Hat(QStringLiteral("aufrufe"));
    const bool trotzdem = zeile.Hat(QStringLiteral("trotzdem"));
    if (uhrzeit.isValid())
        XMLExport::SetzeUhr([uhrzeit] { return uhrzeit; });
    if (zeile.Hat(QStringLiteral("pruefen"))) {
        // The schema of the return, from the program folder, without a client.
        const QString pfad = zeile.Wert(QStringLiteral("pruefen"));
        QFile f(pfad);
        if (!f.open(QIODevice::ReadOnly)) {
            err << "pellinor-xml: " << pfad << ": " << f.errorString() << "\n";
            return 2;
        }
        QString grund;
        const QString schema = xmlexport::SchemaPfad(werkzeug::Programmordner(QStringLiteral(PELLINOR_DEFAULT_PROGRAM_DIR)),
                                                     xmlexport::ExportbefehlZu(art)->Schema);
        if (XsdPruefung::PruefeDatei(f.readAll(), schema, grund)) {
            out << "Gültig: " << QFileInfo(pfad).fileName() << "\n";
            return 0;
        }
        out << "Ungültig: " << grund << "\n";
        return 1;
    }

    const QString ordner = werkzeug::Programmordner(QStringLiteral(PELLINOR_DEFAULT_PROGRAM_DIR));
    QString grund;
    if (!calc::Start(ordner, grund)) {
        err << "pellinor-xml: " << grund << "\n";
        return 3;
    }
    modMain::SetProgramFolder(ordner);
    formstool::Eingabe eingabe;
    if (!client.isEmpty()) {
        QString text;
        if (!Lies(client, text, err))
            return 2;
        eingabe = formstool::Lies(text);
        if (!eingabe.felder.problems.empty()) {
            for (const calc::Problem& p : eingabe.felder.problems)
                err << client << ": " << p.Message() << "\n";
            return 2;
        }
        // The return the user files is built from the client the window opened.
        if (const std::optional<int> status = formstool::Baue(QStringLiteral("pellinor-xml"), client, eingabe, err))
            return *status;
    } else {
        modDaten::NeueTaxFormsContent();
    }
    clsTaxFormsContent& inhalt = modDaten::AktuellerTaxFormsContent();
    InhaltsFormularquelle quelle(inhalt);
    // One log line for the boxes the run asked for and the content does not hold, as the window's
    // export commands write it.
    Formularquelle::FehlendeKaesten fehlend(quelle);
    const bool eigennamen = zeile.Hat(QStringLiteral("eigennamen"));
    quelle.SetzeEigennamen(eigennamen);
    if (!kaesten.isEmpty()) {
        QString text;
        if (!Lies(kaesten, text, err))
            return 2;
        std::map<int, xmltool::GehalteneTexte> gehalten;
        const bool gepruefte = art == QLatin1String("e6") || art == QLatin1String("k1") || art == QLatin1String("verf60");
        const QStringList fehler = xmltool::LiesKaesten(text, inhalt, gepruefte ? &gehalten : nullptr,
                                                        gepruefte ? Pruefung(art) : xmltool::Kastenpruefung());
        for (auto& [nummer, texte] : gehalten)
            quelle.SetzeGehalten(nummer, std::move(texte));
        for (const QString& f : fehler)
            err << kaesten << ": " << f << "\n";
        if (!fehler.isEmpty())
            return 2;
    }

    modPlausible::SetzeFehlerfensterFabrik([trotzdem] { return std::make_unique<Antwort>(trotzdem); });
    const QString stnrAntwort = zeile.Hat(QStringLiteral("stnr")) ? zeile.Wert(QStringLiteral("stnr")) : QString();
    const bool stnrGegeben = zeile.Hat(QStringLiteral("stnr"));
    frmL1XMLStnr::SetzeAbfrage([stnrAntwort, stnrGegeben](QString& stNr) {
        if (stnrGegeben)
            stNr = stnrAntwort;
        else if (byname::ByNameObject* ef = modDaten::Eingabefelder)
            stNr = vb::TextOf(ef->GetByName(QStringLiteral("StNr"), {}));
        return true;
    });
    QString fertig;
    frmXMLok::SetzeAnzeige([&fertig](const QString& f, long n, const QString& periode) {
        fertig = QStringLiteral("Fertig: Formular %1").arg(n);
        if (!periode.isEmpty())
            fertig += QStringLiteral(", ") + periode;
        Q_UNUSED(f);
    });
    XMLExport bibliothek(ordner);
    bibliothek.ZeichneAufrufeAuf(aufrufe);
    modXML::Exportoptionen optionen;
    optionen.bibliothek = &bibliothek;
    // The flat rates of the client's assessment; none without a client.
    if (clsBerechnung* berechnung = modDaten::Berechnung.get(); berechnung && !client.isEmpty())
        optionen.berufPauschAnz = [berechnung] { return berechnung->BerufPauschAnz(); };
    const xmlexport::Exporttreiber& treiber = *xmlexport::ExportbefehlZu(art)->Treiber;
    const modXML::Exportergebnis e = treiber.Lauf(datei, quelle, optionen);
    if (treiber.Bibliothek) {
        for (const QString& w : quelle.Wechsel())
            out << w << "\n";
        for (const QString& a : bibliothek.Aufrufe())
            out << a << "\n";
        // Box names are no values: only how many the library refused.
        if (eigennamen)
            out << "Befunde: " << modXML::XMLLogZuFehlerliste(e.Befundtext).Count() << "\n";
        else
            out << "Protokoll:\n" << bibliothek.GetLogString();
        if (!e.Befundtext.isEmpty() && !eigennamen) {
            const clsError liste = modXML::XMLLogZuFehlerliste(e.Befundtext);
            out << "Meldungen:\n";
            for (int i = 1; i <= liste.Count(); ++i)
                out << "Fehler: " << liste.GetMaskenKey(i) << ": " << liste.GetErrText(i) << "\n";
        }
        if (!fertig.isEmpty())
            out << fertig << "\n";
        modDaten::SetzeBelegJournale(nullptr);
        if (e.Geschrieben) {
            out << "Geschrieben und gegen das Schema geprüft: " << QFileInfo(datei).fileName() << "\n";
            return 0;
        }
        if (!e.Fehler.isEmpty()) {
            out << "Keine Datei: " << e.Fehler << "\n";
            return e.Befunde ? 1 : 3;
        }
        out << "Keine Datei.\n";
        return 1;
    }

    // The own writers read the form on screen; each driver makes its return the export's main
    // form.
    if (e.Schreiber)
        DruckeMeldungen(*e.Schreiber, out);
    if (!fertig.isEmpty())
        out << fertig << "\n";
    modDaten::SetzeBelegJournale(nullptr);
    if (e.Geschrieben) {
        out << "Geschrieben und gegen das Schema geprüft: " << QFileInfo(datei).fileName() << "\n";
        return 0;
    }
    out << "Keine Datei.\n";
    return 1;
}
