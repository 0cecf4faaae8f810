// pellinor-assistent: the guided-entry wizard over a client, without a display.
//
//   pellinor-assistent [--client DATEI] [--seite N] [NAME=WERT …] [--anwenden AUS] [--zusammenfassung] [--png AUS]
//
// Loads the client (field assignments as pellinor-calc reads them) into the wizard, sets the
// answers as clicks (a check box or option "1" ticks or selects it, "0" unticks a check box; a
// text box takes the text; "cboEinkLohnz=2" chooses a list entry, "cboEinkBerufGr=Musiker" a
// group) and prints the controls of page N (name, kind, visible, enabled, value or text).
// --anwenden checks every page the run applies, writes the answers into the client, saves it as
// AUS and prints the instances made and the rules and mask switches called; --zusammenfassung
// prints the summary's links; --png draws page N offscreen.
//
// Exit status: 0 done, 1 a check failed or the client could not be saved, 2 wrong call, 4 the
// masks cannot be loaded.

#include "AssistentAnbindung.h"
#include "Befehlszeile.h"
#include "CalcInput.h"
#include "Prompt.h"
#include "StartUp.h"
#include "frmApplication.h"
#include "frmAssistent.h"
#include "frmAssistentZf.h"
#include "modDaten.h"
#include "modMain.h"
#include "modMandant.h"

#include <QApplication>
#include <QLabel>
#include <QTextStream>

namespace {

// The tool shows no window of its own: every prompt takes its default answer, and the last
// message is kept to say why a page was refused.
class StillePrompts : public prompt::PromptService {
public:
    int MsgBox(const QString& text, int style, const QString&) override
    {
        letzte = text;
        return prompt::DefaultAnswer(style);
    }
    std::optional<QString> InputBox(const QString& text, const QString&, const QString& defaultText) override
    {
        letzte = text;
        return defaultText;
    }
    QString OpenFileName(const QString&, const QString&, const QString&) override { return QString(); }
    QString SaveFileName(const QString&, const QString&, const QString&, const QString&) override { return QString(); }
    QString letzte;
};

// The main window's services, each call printed.
class Protokoll : public AssistentAnbindung {
public:
    Protokoll(frmApplication& f, QTextStream& out) : AssistentAnbindung(f), out_(out) {}
    void AddKind(int a, int b, int c, bool d, bool e, bool f) override
    {
        out_ << QStringLiteral("AddKind(%1, %2, %3, %4, %5)\n").arg(a).arg(b).arg(c).arg(d).arg(e);
        AssistentAnbindung::AddKind(a, b, c, d, e, f);
    }
    QString AddLohnzettel() override { return Zeige(QStringLiteral("AddLohnzettel()"), AssistentAnbindung::AddLohnzettel()); }
    QString AddWerbekosten(const QString& s) override
    {
        return Zeige(QStringLiteral("AddWerbekosten(\"%1\")").arg(s), AssistentAnbindung::AddWerbekosten(s));
    }
    QString AddAbschreibung() override { return Zeige(QStringLiteral("AddAbschreibung()"), AssistentAnbindung::AddAbschreibung()); }
    QString AddVersicherung(bool p, const QString& s) override
    {
        return Zeige(QStringLiteral("AddVersicherung(%1, \"%2\")").arg(p).arg(s), AssistentAnbindung::AddVersicherung(p, s));
    }
    QString AddWohnraum(bool e) override { return Zeige(QStringLiteral("AddWohnraum(%1)").arg(e), AssistentAnbindung::AddWohnraum(e)); }
    QString AddAussergBel() override { return Zeige(QStringLiteral("AddAussergBel()"), AssistentAnbindung::AddAussergBel()); }
    void ValidateField(const QString& key) override
    {
        if (drucken)
            out_ << "ValidateField " << key << "\n";
        AssistentAnbindung::ValidateField(key);
    }
    void Maskensichtbarkeit(const QString& key, bool wert) override
    {
        if (drucken)
            out_ << "Maskensichtbarkeit " << key << " " << (wert ? "an" : "aus") << "\n";
        AssistentAnbindung::Maskensichtbarkeit(key, wert);
    }
    bool drucken = false;

private:
    QString Zeige(const QString& was, const QString& key)
    {
        if (drucken)
            out_ << "Instanz " << was << " -> " << key << "\n";
        return key;
    }
    QTextStream& out_;
};

QString ArtText(assistent::Art a)
{
    switch (a) {
    case assistent::Art::Label: return QStringLiteral("label");
    case assistent::Art::Text: return QStringLiteral("text");
    case assistent::Art::Check: return QStringLiteral("check");
    case assistent::Art::Option: return QStringLiteral("option");
    case assistent::Art::Liste: return QStringLiteral("liste");
    case assistent::Art::EingabeListe: return QStringLiteral("eingabeliste");
    }
    return {};
}

// Sets one answer as the user would; the reason when it cannot.
QString Setze(assistent::AssistentModell& m, const QString& name, const QString& wert)
{
    if (!m.Hat(name))
        return QStringLiteral("unbekanntes Steuerelement \"%1\"").arg(name);
    const assistent::Steuerelement& s = m.S(name);
    switch (s.art) {
    case assistent::Art::Check:
        if ((s.wert != 0) != (wert != QLatin1String("0")) && !m.Klick(name))
            return QStringLiteral("\"%1\" ist verborgen oder gesperrt").arg(name);
        break;
    case assistent::Art::Option:
        if (wert != QLatin1String("0") && !m.Klick(name))
            return QStringLiteral("\"%1\" ist verborgen oder gesperrt").arg(name);
        break;
    case assistent::Art::Text: m.SetzeText(name, wert); break;
    case assistent::Art::Liste: m.SetzeListenPosition(name, wert.toInt(), true); break;
    case assistent::Art::EingabeListe: m.SetzeListenText(name, wert); break;
    case assistent::Art::Label: return QStringLiteral("\"%1\" ist eine Beschriftung").arg(name);
    }
    return {};
}

void DruckeSeite(const assistent::AssistentModell& m, int seite, QTextStream& out)
{
    out << "Seite " << seite << ": " << assistent::SeitenTitel(seite) << "\n";
    for (const assistent::Steuerelement& s : m.Elemente()) {
        if (s.seite != seite)
            continue;
        QString wert;
        if (s.art == assistent::Art::Check || s.art == assistent::Art::Option)
            wert = QString::number(s.wert);
        else if (s.art == assistent::Art::Label)
            wert = s.beschriftung;
        else if (s.art == assistent::Art::Liste)
            wert = QStringLiteral("%1 [%2]").arg(s.position).arg(s.eintraege.join(QStringLiteral(" | ")));
        else
            wert = QLatin1Char('"') + s.text + QLatin1Char('"');
        out << QStringLiteral("  %1 %2 %3 %4 %5\n")
                   .arg(s.name, -36)
                   .arg(ArtText(s.art), -12)
                   .arg(s.sichtbar ? QStringLiteral("sichtbar") : QStringLiteral("verborgen"), -9)
                   .arg(s.aktiviert ? QStringLiteral("aktiv") : QStringLiteral("gesperrt"), -8)
                   .arg(wert);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    werkzeug::Befehlszeile bz(QStringLiteral("pellinor-assistent"),
                              QStringLiteral("Aufruf: pellinor-assistent [--client DATEI] [--seite N] [NAME=WERT …] [--anwenden AUS]\n"
                                             "                          [--zusammenfassung] [--png AUS]\n"
                                             "  Lädt den Mandanten in den Eingabeassistenten, setzt Antworten wie Klicks und zeigt\n"
                                             "  die Steuerelemente der Seite N (0 bis 18); --anwenden übernimmt die Antworten und\n"
                                             "  speichert den Mandanten, --zusammenfassung zeigt die Links der Zusammenfassung,\n"
                                             "  --png zeichnet die Seite als Bild.\n"));
    bz.Option(QStringLiteral("client")).Option(QStringLiteral("seite")).Option(QStringLiteral("anwenden")).Option(QStringLiteral("png"));
    bz.Schalter(QStringLiteral("zusammenfassung"));
    int seite = 0;
    if (const auto rc = bz.Lies(argc, argv, [&]() -> QString {
            bool ok = true;
            seite = bz.Wert(QStringLiteral("seite"), QStringLiteral("0")).toInt(&ok);
            if (!ok || seite < 0 || seite > assistent::kSchlussSeite)
                return QStringLiteral("--seite erwartet eine Zahl von 0 bis 18");
            for (const QString& w : bz.Frei())
                if (!w.contains(QLatin1Char('=')))
                    return QStringLiteral("\"%1\" ist keine Antwort NAME=WERT").arg(w);
            return {};
        }))
        return *rc;
    // The application only after the command line: a call it answers shows nothing else.
    werkzeug::OhneFenster();
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    StillePrompts antworten;
    prompt::ScopedPrompt still(antworten);
    if (bz.Hat(QStringLiteral("client"))) {
        const int rc = calc::LoadClient(bz.Wert(QStringLiteral("client")), QStringLiteral(PELLINOR_DEFAULT_PROGRAM_DIR),
                                        QStringLiteral("pellinor-assistent"), err);
        if (rc != 0)
            return rc;
    } else {
        QString grund;
        if (!calc::Start(werkzeug::Programmordner(QStringLiteral(PELLINOR_DEFAULT_PROGRAM_DIR)), grund)) {
            err << "pellinor-assistent: " << grund << "\n";
            return 4;
        }
    }
    frmApplication fenster;
    fenster.show();
    fenster.trvTree_NodeClick(QStringLiteral("Start"));
    Protokoll ziel(fenster, out);
    frmAssistent assistent(&ziel, modMandant::ProgrammTitel());
    assistent.Laden();
    assistent::AssistentModell& m = assistent.Modell();
    for (const QString& w : bz.Frei()) {
        const QString grund = Setze(m, w.section(QLatin1Char('='), 0, 0), w.section(QLatin1Char('='), 1));
        if (!grund.isEmpty()) {
            err << "pellinor-assistent: " << grund << "\n";
            return 2;
        }
    }
    m.ZeigeSeiteDirekt(seite);
    DruckeSeite(m, seite, out);
    int rc = 0;
    if (bz.Hat(QStringLiteral("png"))) {
        assistent.Abgleichen();
        assistent.show();
        if (!assistent.grab().save(bz.Wert(QStringLiteral("png")))) {
            err << "pellinor-assistent: Bild nicht geschrieben: " << bz.Wert(QStringLiteral("png")) << "\n";
            rc = 1;
        }
    }
    if (bz.Hat(QStringLiteral("anwenden"))) {
        if (!m.PruefeAlleSeiten()) {
            err << "pellinor-assistent: Seite " << m.Seite() << ": "
                << antworten.letzte << "\n";
            return 1;
        }
        ziel.drucken = true;
        out << "Übernommen:\n";
        const bool ok = m.ApplyValues();
        ziel.drucken = false;
        if (!ok || !modMandant::SpeichernUnter(bz.Wert(QStringLiteral("anwenden")))) {
            err << "pellinor-assistent: nicht übernommen oder nicht gespeichert\n";
            return 1;
        }
        out << "Gespeichert: " << bz.Wert(QStringLiteral("anwenden")) << "\n";
    }
    if (bz.Hat(QStringLiteral("zusammenfassung"))) {
        frmAssistentZf zf(&ziel, modMandant::ProgrammTitel());
        out << "Zusammenfassung:\n";
        for (const assistent::ZfLink& l : zf.Modell().Links())
            out << QStringLiteral("  %1 %2 %3 -> %4\n")
                       .arg(l.name, -20)
                       .arg(l.aktiviert ? QStringLiteral("an") : QStringLiteral("aus"), -4)
                       .arg(l.titel)
                       .arg(zf.Modell().Ziele(l.name).join(QStringLiteral(", ")));
    }
    return rc;
}
