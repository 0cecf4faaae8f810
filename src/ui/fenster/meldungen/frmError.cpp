/*
 * Lists the messages of mask checks and exports in a read-only rich-text box, grouped under
 * headings, and asks whether to go on. Each entry method first calls Laden to reset texts, buttons
 * and the check box. It then appends headings and messages through SchreibeUeberschrift and
 * SchreibeMeldung (SchreibeListe for keyed lists), chooses the visible buttons and runs the window
 * modally through Zeigen. Ja sets Result to false; Nein, Esc and the close box leave it as it was;
 * TrotzdemExportieren, after a confirmation, also sets OverrideUsed and ExportDespiteErrors. An
 * event filter on every child sends Enter, Esc, J and N to Taste, wherever the focus is.
 */
#include "frmError.h"

#include "MaskData.h"
#include "MaskTree.h"
#include "Prompt.h"
#include "Settings.h"
#include "VbError.h"
#include "XmlPruefergebnis.h"
#include "clsError.h"
#include "clsKeys.h"
#include "modDaten.h"

#include <algorithm>
#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

namespace {

// The window was laid out in twips, 15 to the pixel.
constexpr int Px(int twips)
{
    // Rounds to the nearest pixel: 4725 twips give (4725 + 7) / 15 = 315, 7 twips give 0 and 8
    // give 1.
    return (twips + 7) / 15;
}
constexpr double PxF(int twips)
{
    // Unrounded, for text margins where fractions matter: 1000 twips give 66.67 px.
    return twips / 15.0;
}
QRect TwRect(int left, int top, int width, int height)
{
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

// A message line starts at the indent; its text, after the prefix and a tab, and every
// continuation line start at indent + hanging indent, where the one tab stop is.
constexpr int kEinzug = 300;
// With these values the left margin is 1300 / 15 = 86.67 px and the first line starts at 86.67 -
// 66.67 = 20 px.
constexpr int kHaengend = 1000;

const QString kFrage = QStringLiteral("Wollen Sie trotzdem fortfahren?");
const QString kLabel1 = QStringLiteral("Hinweise oder Fehler");
const QColor kRot(255, 0, 0);
const QColor kBlau(0, 0, 255);
const QColor kSchwarz(0, 0, 0);

// Stores "1" when the print notice is not to be shown again.
const QString kSettingKey = QStringLiteral("IsNotMsgBeforePrint");

// Shows the normal mouse pointer while it lives.
class NormalCursor {
public:
    // Every set is paired with one restore in the destructor, so copies, which would restore
    // twice, are deleted.
    NormalCursor() { QGuiApplication::setOverrideCursor(Qt::ArrowCursor); }
    ~NormalCursor() { QGuiApplication::restoreOverrideCursor(); }
    NormalCursor(const NormalCursor&) = delete;
    NormalCursor& operator=(const NormalCursor&) = delete;
};

QTextBlockFormat Absatz(bool eingerueckt)
{
    QTextBlockFormat f;
    if (eingerueckt) {
        f.setLeftMargin(PxF(kEinzug + kHaengend));
        f.setTextIndent(-PxF(kHaengend));
        // The one tab stop lies where the continuation lines start. Qt measures it from where the
        // first line begins (margin and indent applied), so it stands one hanging indent further.
        f.setTabPositions({QTextOption::Tab(PxF(kHaengend), QTextOption::LeftTab)});
    } else {
        // Headings and the empty block after each message use no indent and no tab stop.
        f.setLeftMargin(0);
        f.setTextIndent(0);
        f.setTabPositions({});
    }
    return f;
}

QTextCharFormat Zeichen(const QColor& farbe, bool fett)
{
    QTextCharFormat f;
    f.setForeground(farbe);
    f.setFontWeight(fett ? QFont::Bold : QFont::Normal);
    return f;
}

}  // namespace

namespace {

// Room between a button's caption and its edges, and between a button and the window's edge.
constexpr int kKnopfRand = 12;
constexpr int kFensterRand = 8;

}  // namespace

frmError::frmError(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString::fromUtf8(kTitel));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    // 7905 x 4725 twips give 527 x 315 px.
    setFixedSize(Px(7905), Px(4725));
    setModal(true);

    Label1 = new QLabel(this);
    QFont heading = font();
    heading.setPointSizeF(13.5);
    Label1->setFont(heading);
    QPalette darkBlue = Label1->palette();
    darkBlue.setColor(QPalette::WindowText, QColor(0, 0, 128));
    Label1->setPalette(darkBlue);
    Label1->setGeometry(TwRect(60, 60, 7755, 330));

    txtError = new QTextEdit(this);
    txtError->setObjectName(QStringLiteral("txtError"));
    txtError->setReadOnly(true);
    // Content comes only from the cursor inserts below, each with its own format.
    txtError->setAcceptRichText(false);
    QFont list = font();
    list.setPointSizeF(9.75);
    txtError->setFont(list);
    txtError->setGeometry(TwRect(135, 540, 7620, 3000));

    chkIsNotMsgBeforePrint = new QCheckBox(QStringLiteral("Diese Meldung nicht mehr anzeigen"), this);
    chkIsNotMsgBeforePrint->setGeometry(TwRect(120, 3600, 2895, 315));
    // Wide enough for its text in the font of this system: the layout's width cut it off.
    chkIsNotMsgBeforePrint->resize(std::max(chkIsNotMsgBeforePrint->width(), chkIsNotMsgBeforePrint->sizeHint().width()),
                                   chkIsNotMsgBeforePrint->height());

    labInfo = new QLabel(this);
    QFont info = font();
    info.setPointSizeF(8.25);
    info.setBold(true);
    labInfo->setFont(info);
    labInfo->setGeometry(TwRect(15, 3675, 7905, 315));

    comYes = new QPushButton(QStringLiteral("Ja"), this);
    comOK = new QPushButton(QStringLiteral("OK"), this);
    comNo = new QPushButton(QStringLiteral("Nein"), this);
    cmdTrotzdem = new QPushButton(QStringLiteral("Trotzdem exportieren"), this);
    for (QPushButton* b : {comYes, comOK, comNo, cmdTrotzdem}) {
        // Enter belongs to the window's own key handling, not to the button that has the focus.
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(comYes, &QPushButton::clicked, this, &frmError::Ja);
    connect(comOK, &QPushButton::clicked, this, &frmError::OK);
    connect(comNo, &QPushButton::clicked, this, &frmError::Nein);
    connect(cmdTrotzdem, &QPushButton::clicked, this, &frmError::TrotzdemExportieren);

    // The window sees every key before its controls do.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);

    // Gives the window its default state; each entry method calls Laden again, so a reused window
    // starts empty.
    Laden();
}

void frmError::Laden()
{
    setWindowTitle(QString::fromUtf8(kTitel));
    Label1->setText(kLabel1);
    txtError->clear();
    txtError->setCurrentCharFormat(Zeichen(kSchwarz, false));
    chkIsNotMsgBeforePrint->setChecked(false);
    chkIsNotMsgBeforePrint->hide();
    labInfo->setText(kFrage);
    labInfo->show();
    // OK stands 120 twips higher than Ja and Nein, between them; FrageBeiFehlern moves it down to
    // their row.
    comYes->setGeometry(TwRect(2685, 4080, 1215, 495));
    comOK->setGeometry(TwRect(3360, 3960, 1215, 495));
    comNo->setGeometry(TwRect(4005, 4080, 1215, 495));
    comYes->show();
    comOK->show();
    comNo->show();
    // Where the design had an invisible area right of "Nein"; wide enough for its caption with
    // room on either side (the style's hint left the text at the button's edge), and clear of
    // the window's edge.
    const int breite = std::max({Px(1695), cmdTrotzdem->sizeHint().width(),
                                 cmdTrotzdem->fontMetrics().horizontalAdvance(cmdTrotzdem->text()) + 2 * kKnopfRand});
    // Aligned to the right: with a width of 527 px and breite = Px(1695) = 113, x = 527 - 8 - 113
    // = 406.
    cmdTrotzdem->setGeometry(width() - kFensterRand - breite, Px(4080), breite, Px(495));
    cmdTrotzdem->hide();
    txtError->setFocus();
}

void frmError::SchreibeUeberschrift(const QString& text)
{
    // Appends at the document's end through a cursor of its own, independent of the one the user
    // sees.
    QTextCursor c(txtError->document());
    c.movePosition(QTextCursor::End);
    c.setBlockFormat(Absatz(false));
    c.insertText(text, Zeichen(kSchwarz, true));
    // The document always ends with an empty block; the next heading or message is written into it
    // after its format is set.
    c.insertBlock(Absatz(false), Zeichen(kSchwarz, false));
}

void frmError::SchreibeMeldung(int art, const QString& text)
{
    QTextCursor c(txtError->document());
    c.movePosition(QTextCursor::End);
    // The prefix ends in a tab, so the message text starts at the tab stop, in line with its
    // continuation lines.
    c.setBlockFormat(Absatz(true));
    switch (art) {
    case clsError::Fehler: c.insertText(QStringLiteral("Fehler:\t"), Zeichen(kRot, false)); break;
    case clsError::Warnung: c.insertText(QStringLiteral("Warnung:\t"), Zeichen(kBlau, false)); break;
    case clsError::Info: c.insertText(QStringLiteral("Info:\t"), Zeichen(kSchwarz, false)); break;
    default: break;   // a kind the window does not know: the text alone
    }
    // Texts come from the checks, the writers and the export library: plain text, never markup.
    c.insertText(text, Zeichen(kSchwarz, false));
    c.insertBlock(Absatz(false), Zeichen(kSchwarz, false));
}

void frmError::SchreibeListe(const clsError& liste, const QStringList& keys, bool nurMitMeldungen)
{
    // With nurMitMeldungen the headings are the mask tree's texts; otherwise the keys themselves
    // (field names) stand as headings.
    MaskTree* baum = nurMitMeldungen ? &modDaten::MaskenBaum() : nullptr;
    for (const QString& key : keys) {
        // Keys without messages are skipped, so no heading stands empty.
        if (!liste.IsErr(key))
            continue;
        SchreibeUeberschrift(baum != nullptr ? baum->Text(key) : key);
        const clsError eintraege = liste.GetByMaskKey(key);
        // clsError counts from 1.
        for (int i = 1; i <= eintraege.Count(); ++i)
            SchreibeMeldung(eintraege.GetErrInfoWarning(i), eintraege.GetErrText(i));
    }
}

void frmError::Zeigen()
{
    // Only a window without a parent is centred on the primary screen.
    if (parentWidget() == nullptr) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    NormalCursor normal;
    exec();
}

bool frmError::Execute(bool GesamtPruefung, bool VorAnzeigen)
{
    Laden();
    const clsError& liste = modDaten::AktuelleFehlerliste();
    // One mask: every message of the current list under one heading, always asked as a yes/no
    // question.
    if (!GesamtPruefung) {
        // A current-mask key that names no node raises here and reaches the caller.
        SchreibeUeberschrift(modDaten::MaskenBaum().Text(modDaten::AktMaske.Name));
        for (int i = 1; i <= liste.Count(); ++i)
            SchreibeMeldung(liste.GetErrInfoWarning(i), liste.GetErrText(i));
        VorAnzeigen = true;
    } else {
        SchreibeListe(liste, modDaten::MaskenBaum().Keys(), true);
    }
    comYes->setVisible(VorAnzeigen);
    comNo->setVisible(VorAnzeigen);
    comOK->setVisible(!VorAnzeigen);
    labInfo->setVisible(VorAnzeigen);
    // Starts true; only Ja and TrotzdemExportieren set it false, so Nein, Esc and the close box
    // return true.
    Result = true;
    Zeigen();
    return Result;
}

bool frmError::MsgPrintL1L1iL1k()
{
    Laden();
    QTextCursor c(txtError->document());
    c.movePosition(QTextCursor::End);
    c.setBlockFormat(Absatz(true));
    c.insertText(QStringLiteral("Info:\t"), Zeichen(kBlau, true));
    c.insertText(QStringLiteral("Gem. den Richtlinien des Bundesministeriums für Finanzen muss der Ausdruck "
                                "der Formulare ohne Anpassung der Seitengröße erfolgen (Seiteneinstellungen im Drucken-Dialog), "
                                "außerdem dürfen nach dem Ausdruck keine händischen Ergänzungen mehr vorgenommen werden."),
                 Zeichen(kSchwarz, false));
    // The box shows the stored choice: checked when the setting holds "1".
    chkIsNotMsgBeforePrint->setChecked(
        vb::GetSetting(modMain::kAppName, modMain::kSettingsSection, kSettingKey) == QLatin1String("1"));
    comYes->hide();
    comNo->hide();
    comOK->show();
    labInfo->hide();
    chkIsNotMsgBeforePrint->show();
    Zeigen();
    // However the notice was closed, the box's state is kept.
    vb::SaveSetting(modMain::kAppName, modMain::kSettingsSection, kSettingKey,
                    chkIsNotMsgBeforePrint->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    // Returns false whatever the user did.
    return false;
}

void frmError::FrageBeiFehlern(int fehler)
{
    // With no errors the question and Ja/Nein stay as they are.
    if (fehler <= 0)
        return;
    labInfo->setText(fehler == 1
                         ? QStringLiteral("Aufgrund des obigen Fehlers kann die FinanzOnline-Datei nicht erzeugt werden.")
                         : QStringLiteral("Aufgrund der obigen Fehler kann die FinanzOnline-Datei nicht erzeugt werden."));
    comYes->hide();
    comNo->hide();
    // Ja and Nein are hidden, so OK moves down to their row: Px(4060) = 271 px.
    comOK->move(comOK->x(), Px(3960 + 100));
    comOK->show();
}

bool frmError::WriterView(const XmlPruefergebnis& writer, const QString& code)
{
    Laden();
    OverrideUsed = false;
    ExportMode = true;
    exportCode_ = code;
    comYes->show();
    comNo->show();
    comOK->hide();
    labInfo->show();
    // The writer's list 1 holds its errors.
    const int writerFehler = writer.GetMsgListCount(1);
    FrageBeiFehlern(writerFehler);
    Result = true;

    clsError liste;
    clsKeys keys;
    // Writer lists 1 to 3 become clsError kinds 0 to 2 (art - 1); index 0 counts errors, 1
    // warnings and 2 hints, the order in which SetzeExportTitel takes them.
    for (long art = 1; art <= 3; ++art) {
        const int n = writer.GetMsgListCount(art);
        for (int number = 1; number <= n; ++number) {
            QString field, message;
            writer.GetMsgListItems(field, message, static_cast<std::int16_t>(number), art);
            liste.Add(message, field, static_cast<std::int32_t>(art - 1));
            // Each field is kept once, in the order it first appears, so the headings follow the
            // writer's order.
            keys.AddIfNotExists(field);
        }
    }
    int zahl[3] = {0, 0, 0};
    for (int i = 1; i <= liste.Count(); ++i) {
        const int art = liste.GetErrInfoWarning(i);
        if (art >= 0 && art <= 2)
            ++zahl[art];
    }
    // Nothing to report: the window does not open and the caller gets false.
    if (zahl[0] + zahl[1] + zahl[2] == 0)
        return false;
    SetzeExportTitel(zahl[0], zahl[1], zahl[2], QStringLiteral("Fehler im ") + code, code);
    SchreibeListe(liste, keys.Items(), false);
    cmdTrotzdem->setVisible(writerFehler > 0);
    txtError->moveCursor(QTextCursor::Start);
    Zeigen();
    // With writer errors the result is true unless the export was confirmed despite them (then
    // false); without errors it is Result, false after Ja and true after Nein or Esc.
    return writerFehler > 0 && !OverrideUsed ? true : Result;
}

void frmError::SetzeExportTitel(int fehler, int warnungen, int hinweise, const QString& fehlerTitel, const QString& code)
{
    QString titel;
    if (fehler > 0)
        titel = fehlerTitel;
    else if (warnungen > 0)
        titel = QStringLiteral("Warnung bezüglich ") + code;
    else if (hinweise > 0)
        titel = QStringLiteral("Hinweise bezüglich ") + code;
    // An empty title is only reached with no messages, and both callers return before that.
    setWindowTitle(titel);
    Label1->setText(titel);
}

bool frmError::ExecuteU31(const XmlPruefergebnis& writer)
{
    return WriterView(writer, QStringLiteral("U31"));
}

bool frmError::executeU30(const XmlPruefergebnis& writer)
{
    return WriterView(writer, QStringLiteral("U30"));
}

bool frmError::executeL1(const XmlPruefergebnis& writer)
{
    return WriterView(writer, QStringLiteral("L1"));
}

bool frmError::executeAS30(const XmlPruefergebnis& writer)
{
    return WriterView(writer, QStringLiteral("AS30"));
}

bool frmError::executeAS31(const XmlPruefergebnis& writer)
{
    return WriterView(writer, QStringLiteral("AS31"));
}

bool frmError::executeAS32(const XmlPruefergebnis& writer)
{
    return WriterView(writer, QStringLiteral("AS32"));
}

bool frmError::ExecuteE1U1K1(const clsError& objErr, const QString& strFormName, bool& RetVal)
{
    Laden();
    // RetVal goes in and out: its incoming value comes back unchanged unless "Trotzdem
    // exportieren" is confirmed.
    ExportDespiteErrors = RetVal;
    OverrideUsed = false;
    ExportMode = true;
    exportCode_ = strFormName;
    comYes->show();
    comNo->show();
    comOK->hide();
    labInfo->show();

    int zahl[3] = {0, 0, 0};
    clsKeys keys;
    for (int i = 1; i <= objErr.Count(); ++i) {
        const int art = objErr.GetErrInfoWarning(i);
        if (art >= 0 && art <= 2)
            ++zahl[art];
        keys.AddIfNotExists(objErr.GetMaskenKey(i));
    }
    FrageBeiFehlern(zahl[0]);
    Result = true;
    if (zahl[0] + zahl[1] + zahl[2] == 0)
        return false;
    // "Fehler in" is used only for "Einkommensteuererklärung", "Fehler im" for every other form
    // name.
    const QString fehlerTitel = (strFormName == QStringLiteral("Einkommensteuererklärung") ? QStringLiteral("Fehler in ")
                                                                                           : QStringLiteral("Fehler im "))
                                + strFormName;
    SetzeExportTitel(zahl[0], zahl[1], zahl[2], fehlerTitel, strFormName);
    SchreibeListe(objErr, keys.Items(), false);
    cmdTrotzdem->setVisible(zahl[0] > 0);
    txtError->moveCursor(QTextCursor::Start);
    Zeigen();
    // As in WriterView: errors give true unless overridden, otherwise Result.
    const bool result = zahl[0] > 0 && !OverrideUsed ? true : Result;
    cmdTrotzdem->hide();
    RetVal = ExportDespiteErrors;
    return result;
}

void frmError::Ja()
{
    Result = false;
    // Ja and Nein close the same way; only Result tells them apart.
    done(0);
}

void frmError::Nein()
{
    done(0);
}

void frmError::OK()
{
    // Acts as Ja unless an override was already made.
    if (!OverrideUsed)
        Ja();
}

void frmError::TrotzdemExportieren()
{
    // Only a confirmed Yes goes on; anything else leaves the window open.
    if (vb::MsgBox(QStringLiteral("Trotz Fehler exportieren?"), prompt::vbYesNo | prompt::vbQuestion) != prompt::vbYes)
        return;
    // Every override is logged with the form's code.
    modDaten::ErrorLog.AddToLog(QStringLiteral("Export trotz Fehler: ") + exportCode_);
    OverrideUsed = true;
    ExportDespiteErrors = true;
    Result = false;
    done(0);
}

bool frmError::Taste(QKeyEvent* event)
{
    // The keypad flag is ignored so that the keypad's Enter counts like Return.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    // J and N accept Shift and Alt (capital letter or access key), but not Ctrl or Meta.
    const bool nurShiftAlt = (mods & ~(Qt::ShiftModifier | Qt::AltModifier)) == Qt::NoModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter with a modifier goes on to the normal handling.
        if (mods != Qt::NoModifier)
            return false;
        Ja();
        return true;
    case Qt::Key_Escape:
        if (mods != Qt::NoModifier)
            return false;
        Nein();
        return true;
    case Qt::Key_J:
        if (!nurShiftAlt)
            return false;
        Ja();
        return true;
    case Qt::Key_N:
        if (!nurShiftAlt)
            return false;
        Nein();
        return true;
    default:
        return false;
    }
}

bool frmError::eventFilter(QObject* watched, QEvent* event)
{
    // Only while the window is shown; keys for a hidden window pass through unchanged.
    if (event->type() == QEvent::KeyPress && isVisible() && Taste(static_cast<QKeyEvent*>(event)))
        return true;
    // The access keys must not be taken as shortcuts by anything else while the window is open.
    if (event->type() == QEvent::ShortcutOverride && isVisible()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only J and N are claimed; other shortcuts keep working.
        if (key->key() == Qt::Key_J || key->key() == Qt::Key_N) {
            event->accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmError::keyPressEvent(QKeyEvent* event)
{
    // Keys sent to the window itself rather than to a filtered child get the same handling.
    if (Taste(event))
        return;
    QDialog::keyPressEvent(event);
}
