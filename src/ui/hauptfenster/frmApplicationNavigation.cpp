// The mask switch of the main window and the navigation through the tree of masks: the one way
// a mask is shown. The user's choice of a node runs the switch once; code that selects a node
// runs it itself, exactly once, and selecting alone never runs it.

#include "CheckDriver.h"
#include "KnotenBaum.h"
#include "MaskBereich.h"
#include "MaskBuilderHilfen.h"
#include "MaskData.h"
#include "MaskKeys.h"
#include "MaskTree.h"
#include "MaskValidierung.h"
#include "ScopeGuards.h"
#include "Vorschlaege.h"
#include "clsError.h"
#include "MaskTooltip.h"
#include "frmApplication.h"
#include "Fehlerfenster.h"
#include "modDaten.h"
#include "modMaskeFenster.h"

#include <QAction>
#include <QApplication>
#include <QItemSelectionModel>
#include <QToolBar>

using namespace maskui;

namespace {
const QString kStart = QStringLiteral("Start");
}  // namespace

void frmApplication::BaumVerbinden()
{
    auto* baum = static_cast<KnotenBaum*>(trvTree_);
    connect(trvTree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, baum](const QModelIndex& current) {
                if (vonCode_ || !baum->BenutzerEingabe())
                    return;
                const QString key = current.data(MaskTree::KeyRole).toString();
                if (!key.isEmpty())
                    BaumKlick(key);
            });
    // A click on the node that is shown already shows its mask again, as any click on a node.
    connect(trvTree_, &QTreeView::clicked, this, [this, baum](const QModelIndex& index) {
        if (vonCode_ || baum->LetzterDruckWechselte() || index != trvTree_->currentIndex())
            return;
        const QString key = index.data(MaskTree::KeyRole).toString();
        if (!key.isEmpty())
            BaumKlick(key);
    });
}

void frmApplication::KnotenWaehlen(const QString& key)
{
    MaskTree& baum = modDaten::MaskenBaum();
    if (!baum.Exists(key))
        return;
    const bool vorher = vonCode_;
    vonCode_ = true;
    baum.Select(key);
    trvTree_->setCurrentIndex(baum.IndexOf(key));
    vonCode_ = vorher;
}

void frmApplication::BaumKlick(const QString& key)
{
    // A refused entry keeps its mask: the tree goes back to the node shown.
    if (validierung_->Abgelehnt() != nullptr && key != modDaten::AktMaske.Name) {
        KnotenWaehlen(modDaten::AktMaske.Name);
        return;
    }
    trvTree_NodeClick(key);
}

bool frmApplication::MaskeVerlassen()
{
    const QString alt = modDaten::AktMaske.Name;
    if (alt.isEmpty() || !modDaten::AktMaske.Geaendert || modDaten::LadeVorgang)
        return true;
    modPlausible::Check_Plausible_Mask(alt);
    if (modDaten::AktuelleFehlerliste().Count() == 0) {
        if (checkNodeOK(alt) && modDaten::MaskenBaum().Image(alt) == modPlausible::kFehlerBild)
            modPlausible::SetzeFehlerMarke(alt, false);
        return true;
    }
    // The program's message window (none in the tools, which go on). True: the user did not
    // go on past the messages and stays on the mask.
    if (const std::unique_ptr<modPlausible::Fehlerfenster> fenster = modPlausible::NeuesFehlerfenster();
        fenster != nullptr && fenster->Execute(false, false))
        return false;
    if (checkNodeOK(alt))
        modPlausible::SetzeFehlerMarke(alt, true);
    return true;
}

void frmApplication::trvTree_NodeClick(const QString& key)
{
    const QString wo = QStringLiteral("frmApplication.trvTree_NodeClick");
    // The hourglass, and the window drawn once at the end of the switch.
    clsWaitCursor warten;
    warten.Show();
    clsLockWindowUpd sperre;
    sperre.Form(this);
    modDaten::Beschaeftigt = true;

    if (!MaskeVerlassen()) {
        KnotenWaehlen(modDaten::AktMaske.Name);
        FocusSetFocus();
        modDaten::Beschaeftigt = false;
        return;
    }

    // Every node of a tree built from the mask table has a record. One without (a tree changed
    // behind the table's back) keeps the mask shown, which is still whole, instead of
    // clearing it and failing halfway through the build.
    const int index = modMaske::ErmittleBKArrInd(key);
    if (index < 0) {
        modDaten::ErrorLog.AddToLog(QStringLiteral("frmApplication.trvTree_NodeClick: no mask record for node ") + key);
        if (!modDaten::AktMaske.Name.isEmpty())
            KnotenWaehlen(modDaten::AktMaske.Name);
        modDaten::Beschaeftigt = false;
        return;
    }
    if (modDaten::MaskenBaum().SelectedKey() != key)
        KnotenWaehlen(key);

    MaskPic* pic = Pic();
    pic->hide();
    Schritt(wo, QString(), [] { modMaske::MaskenPicLeeren(); });
    // The tooltip of a caption goes with its mask: it would stand over the next one, naming a
    // field that is not there, until the mouse moved. Hidden once the captions are gone, so
    // that no event still on its way brings it back.
    if (!modVonPallik::TooltipText().isEmpty())
        modVonPallik::HideMaskTooltip();

    // Until a mask is marked as seen, its first visit carries the values that follow from
    // other input into it, so that it shows them at once.
    if (!modDaten::Maskentabelle()[index].WasSeen) {
        const QString name = modDaten::Maskentabelle()[index].Name;
        modMaske::SetzteVorschlaege(name, index);
    }

    const BaumKnoten& knoten = modDaten::Maskentabelle()[index];
    auto& akt = modDaten::AktMaske;
    akt.Index = static_cast<std::int16_t>(index);
    akt.Name = knoten.Name;
    akt.Geaendert = false;
    if (const int familie = modMaske::GrafikIndex(knoten.Grafik); familie != 0)
        akt.Familie = static_cast<std::int16_t>(familie);

    if (key == QLatin1String("Gesamt") && modDaten::Optionen.StatuszeileTyp == modMaske::kStatuszeileBerechnung)
        Schritt(wo, QString(), [] { modMaske::AktualisiereStatusleiste(true); });
    modMaske::MaskeAufbauen(key);
    ShowFieldHelp(QString::number(knoten.HelpNr));
    bereich_->cmdImport->setEnabled(true);
    Schritt(wo, QString(), [] { modMaske::SetzeAktivSichtbarAktMaskenFelder(false); });
    Schritt(wo, QString(), [] { modMaske::AktulisiereWertFormelFelder(); });
    if (modDaten::Optionen.StatuszeileTyp == modMaske::kStatuszeileMaskenwechsel)
        Schritt(wo, QString(), [] { modMaske::AktualisiereStatusleiste(false); });
    CheckPreviousNext();
    modDaten::AktKnotenKey = key;
    modDaten::Beschaeftigt = false;

    // While a client is opened the area stays hidden until the client is there. The start
    // page stands in for the mask area and the help pane on the node "Start".
    if (!modDaten::LadeVorgang) {
        BereicheZeigen(key);
        pic->setVisible(key != kStart);
    }
    pic->PasseGroesseAn();
    FocusSetFocus();
}

void frmApplication::FocusSetFocus()
{
    QWidget* w = modDaten::ErstesControl;
    if (w == nullptr || !w->isEnabled() || w->isHidden())
        return;
    w->setFocus(Qt::OtherFocusReason);
}

bool frmApplication::checkNodeOK(const QString& NodeName) const
{
    return KnotenExists(NodeName);
}

bool frmApplication::KnotenExists(const QString& KnotenKey) const
{
    return modDaten::MaskenBaum().Exists(KnotenKey);
}

QAction* frmApplication::Knopf(const QString& key) const
{
    for (QAction* a : panSymbol_->actions())
        if (a->objectName() == key)
            return a;
    return nullptr;
}

void frmApplication::CheckPreviousNext()
{
    // Compared by the nodes' texts, as the buttons always were: a later node that reads like
    // the first or the last top-level node switches its button off too.
    const MaskTree& baum = modDaten::MaskenBaum();
    const QString gewaehlt = baum.SelectedKey();
    const QString erster = baum.Keys().value(0);
    if (gewaehlt.isEmpty() || erster.isEmpty())
        return;
    const QString text = baum.Text(gewaehlt);
    Knopf(QStringLiteral("zurueck"))->setEnabled(text != baum.Text(erster));
    Knopf(QStringLiteral("vor"))->setEnabled(text != baum.Text(baum.LastSibling(erster)));
}

QString frmApplication::NaechsterKnoten(const QString& key)
{
    const MaskTree& baum = modDaten::MaskenBaum();
    if (const QString kind = baum.Child(key); !kind.isEmpty())
        return kind;
    for (QString k = key; !k.isEmpty(); k = baum.Parent(k)) {
        if (const QString n = baum.Next(k); !n.isEmpty())
            return n;
    }
    return QString();
}

QString frmApplication::VorherigerKnoten(const QString& key)
{
    const MaskTree& baum = modDaten::MaskenBaum();
    const QString eltern = baum.Parent(key);
    const QStringList geschwister = eltern.isEmpty() ? baum.TopLevelKeys() : baum.ChildKeys(eltern);
    const qsizetype i = geschwister.indexOf(key);
    if (i <= 0)
        return eltern;
    QString k = geschwister[i - 1];
    for (QStringList kinder = baum.ChildKeys(k); !kinder.isEmpty(); kinder = baum.ChildKeys(k))
        k = kinder.last();
    return k;
}

void frmApplication::NavigiereZu(const QString& key)
{
    if (key.isEmpty())
        return;
    KnotenWaehlen(key);
    trvTree_NodeClick(key);
}

void frmApplication::Mnu_ErsterMaske_Click()
{
    NavigiereZu(modDaten::MaskenBaum().Keys().value(0));
}

void frmApplication::Mnu_LetzterMaske_Click()
{
    const MaskTree& baum = modDaten::MaskenBaum();
    const QString erster = baum.Keys().value(0);
    NavigiereZu(erster.isEmpty() ? QString() : baum.LastSibling(erster));
}

void frmApplication::Mnu_NaechsterMaske_Click()
{
    const QString gewaehlt = modDaten::MaskenBaum().SelectedKey();
    if (!gewaehlt.isEmpty())
        NavigiereZu(NaechsterKnoten(gewaehlt));
}

void frmApplication::Mnu_VorherigerMaske_Click()
{
    const QString gewaehlt = modDaten::MaskenBaum().SelectedKey();
    if (!gewaehlt.isEmpty())
        NavigiereZu(VorherigerKnoten(gewaehlt));
}

void frmApplication::AlleKnoten(bool aufgeklappt)
{
    MaskTree& baum = modDaten::MaskenBaum();
    for (const QString& key : baum.Keys()) {
        baum.SetExpanded(key, aufgeklappt);
        trvTree_->setExpanded(baum.IndexOf(key), aufgeklappt);
    }
    const QString gewaehlt = baum.SelectedKey();
    if (!gewaehlt.isEmpty())
        trvTree_NodeClick(gewaehlt);
}

void frmApplication::Mnu_AlleMaskenAnzeigen_Click()
{
    AlleKnoten(true);
}

void frmApplication::Mnu_NurToplevelmaskenAnzeigen_Click()
{
    AlleKnoten(false);
}

bool frmApplication::EingabeAbschliessen()
{
    // The focused field of the mask is checked and stored as leaving it would do; when it
    // refuses its entry the command does not run and the field keeps the focus.
    QWidget* fokus = QApplication::focusWidget();
    if (fokus == nullptr || !Bereich()->isAncestorOf(fokus))
        return true;
    if (validierung_->Abgelehnt() != nullptr)
        return false;
    QWidget* feld = MaskValidierung::Feld(fokus);
    if (feld == nullptr)
        return true;
    if (!validierung_->ValidiereAmPlatz(feld))
        return false;
    if (ArrayName(feld) == QLatin1String("ATextbox"))
        ATextbox_LostFocus(ArrayIndex(feld));
    return true;
}
