#pragma once
// What the wizard's tests share: the program's model started from the shipped masks, a main
// window (offscreen) that makes the instances, a client entered from field assignments, scripted
// answers to every message box, and a record of every call the wizard makes into the main window,
// the dependency rules and the mask switches.

#include "AssistentAnbindung.h"
#include "AssistentModell.h"
#include "CalcInput.h"
#include "InstanceRemoval.h"
#include "MaskData.h"
#include "MaskTree.h"
#include "ScriptedPrompt.h"
#include "Settings.h"
#include "StartUp.h"
#include "clsEingabefelder.h"
#include "frmApplication.h"
#include "modDaten.h"
#include "modMain.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>

// The main window's services, each call written down as "Name arguments -> result" before the
// program's own service runs.
class Aufzeichnung : public AssistentAnbindung {
public:
    using AssistentAnbindung::AssistentAnbindung;
    QStringList aufrufe;

    void AddKind(int a, int b, int c, bool d, bool e, bool f) override
    {
        aufrufe << QStringLiteral("AddKind %1 %2 %3 %4 %5 %6").arg(a).arg(b).arg(c).arg(d).arg(e).arg(f);
        AssistentAnbindung::AddKind(a, b, c, d, e, f);
    }
    QString AddLohnzettel() override { return Merke(QStringLiteral("AddLohnzettel"), AssistentAnbindung::AddLohnzettel()); }
    QString AddWerbekosten(const QString& s) override
    {
        return Merke(QStringLiteral("AddWerbekosten ") + s, AssistentAnbindung::AddWerbekosten(s));
    }
    QString AddAbschreibung() override { return Merke(QStringLiteral("AddAbschreibung"), AssistentAnbindung::AddAbschreibung()); }
    QString AddVersicherung(bool p, const QString& s) override
    {
        return Merke(QStringLiteral("AddVersicherung %1 %2").arg(p).arg(s), AssistentAnbindung::AddVersicherung(p, s));
    }
    QString AddWohnraum(bool e) override { return Merke(QStringLiteral("AddWohnraum %1").arg(e), AssistentAnbindung::AddWohnraum(e)); }
    QString AddAussergBel() override { return Merke(QStringLiteral("AddAussergBel"), AssistentAnbindung::AddAussergBel()); }
    void ValidateField(const QString& key) override
    {
        aufrufe << QStringLiteral("ValidateField ") + key;
        AssistentAnbindung::ValidateField(key);
    }
    void Maskensichtbarkeit(const QString& key, bool wert) override
    {
        aufrufe << QStringLiteral("Maskensichtbarkeit %1 %2").arg(key).arg(wert);
        AssistentAnbindung::Maskensichtbarkeit(key, wert);
    }
    void KnotenZeigen(const QString& key) override
    {
        aufrufe << QStringLiteral("KnotenZeigen ") + key;
        AssistentAnbindung::KnotenZeigen(key);
    }
    // The calls whose text starts with one of the prefixes.
    QStringList Nur(const QStringList& anfaenge) const
    {
        QStringList r;
        for (const QString& a : aufrufe)
            for (const QString& p : anfaenge)
                if (a.startsWith(p)) {
                    r << a;
                    break;
                }
        return r;
    }

private:
    QString Merke(const QString& was, const QString& ergebnis)
    {
        aufrufe << was + QStringLiteral(" -> ") + ergebnis;
        return ergebnis;
    }
};

class AssistentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        modDaten::Reset();
        prompt::Install(&prompts);
        modMain::SetProgramFolder(QStringLiteral(PELLINOR_PROGRAM_DIR));
        ASSERT_TRUE(modMain::StartModel());
        modDaten::ErrorLog.SetFolder(QString());
        vb::DeleteSetting(modMain::kAppName, modMain::kSettingsSection, QStringLiteral("Assistent"));
        fenster = std::make_unique<frmApplication>();
        // As at the program's start: the window shown, with the start page.
        fenster->show();
        fenster->trvTree_NodeClick(QStringLiteral("Start"));
        ziel = std::make_unique<Aufzeichnung>(*fenster);
    }
    void TearDown() override
    {
        // What the wizard did, for a failing test.
        if (HasFailure()) {
            std::cerr << "Aufrufe:\n  " << ziel->aufrufe.join(QStringLiteral("\n  ")).toStdString() << "\nMeldungen:\n  "
                      << Meldungen().join(QStringLiteral("\n  ")).toStdString() << "\nProtokoll:\n  "
                      << modDaten::ErrorLog.Entries().join(QStringLiteral("\n  ")).toStdString() << "\n";
        }
        modell.reset();
        ziel.reset();
        fenster.reset();
        prompt::Install(nullptr);
        modMain::SetProgramFolder(QString());
        modDaten::Reset();
    }

    // Enters the client from field assignments ("Feld|2=Wert" for instance 2): as a client file
    // stores them, or, getippt, through the checks of the masks' boxes, which store a value as
    // the box shows it (a share typed 80 is kept as "80,00").
    void Mandant(const QString& text, calc::Eingabe art = calc::Eingabe::Gespeichert)
    {
        const calc::ParsedInput p = calc::Parse(text);
        ASSERT_TRUE(p.problems.empty()) << p.problems.front().Message().toStdString();
        const auto probleme = calc::Store(p.assignments, art);
        ASSERT_TRUE(probleme.empty()) << probleme.front().Message().toStdString();
        modDaten::AktuelleEingabefelder().Changed = false;
        modDaten::SetzeDatenGeaendert(false);
    }
    // Deletes an instance with everything that belongs to it, as the delete command does.
    static void Loesche(const QString& key) { modMaske::LoescheAlleDatenZuMaske(key); }

    // A wizard opened over the client.
    assistent::AssistentModell& Oeffne()
    {
        modell = std::make_unique<assistent::AssistentModell>(ziel.get());
        modell->Oeffnen();
        return *modell;
    }
    assistent::AssistentModell& M() { return *modell; }
    const QString& T(const char* name) { return modell->S(QString::fromLatin1(name)).text; }
    int W(const char* name) { return modell->S(QString::fromLatin1(name)).wert; }
    bool Sichtbar(const char* name) { return modell->S(QString::fromLatin1(name)).sichtbar; }
    bool Aktiv(const char* name) { return modell->S(QString::fromLatin1(name)).aktiviert; }
    void Klick(const char* name) { ASSERT_TRUE(modell->Klick(QString::fromLatin1(name))) << name; }
    void Tippe(const char* name, const QString& text) { modell->SetzeText(QString::fromLatin1(name), text); }
    // Walks forward to the page with "Weiter".
    void GeheZu(int seite)
    {
        for (int i = 0; i < 40 && modell->Seite() != seite; ++i)
            ASSERT_FALSE(modell->panSymbol_ButtonClick(modell->Seite() < seite ? QStringLiteral("vor") : QStringLiteral("zurueck")));
        ASSERT_EQ(modell->Seite(), seite);
    }
    static clsEingabefelder& F() { return modDaten::AktuelleEingabefelder(); }
    static QString Wert(const WWCol& feld, const char* key)
    {
        const vb::Variant* v = feld.Stored(QString::fromLatin1(key));
        return v != nullptr ? vb::TextOf(*v) : QStringLiteral("<leer>");
    }
    // The messages shown, in order.
    QStringList Meldungen() const
    {
        QStringList r;
        for (const auto& a : prompts.asked())
            if (a.kind == QLatin1String("MsgBox"))
                r << a.text;
        return r;
    }

    prompt::ScriptedPrompt prompts;
    std::unique_ptr<frmApplication> fenster;
    std::unique_ptr<Aufzeichnung> ziel;
    std::unique_ptr<assistent::AssistentModell> modell;
};
