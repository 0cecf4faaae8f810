/*
 * A calculator dialog that starts from a given number and hands back the number the user confirms.
 * Execute keeps one Calc engine across calls, gives it the window and the start number, and runs
 * the dialog modally. Buttons and keys end in the same handlers. Each button sends its table index
 * to Command1_Click, and TasteFuer maps a key to such an index or to one of the two currency
 * codes. The focus is kept on a hidden box whose key presses the dialog filters, so typing works
 * after any button click.
 */
#include "frmCalculator.h"

#include "Conversion.h"
#include "Decimal.h"
#include "MaskBuilderHilfen.h"
#include "QVButtonCtl.h"
#include "modDaten.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

constexpr int kTwips = 15;

int Px(int twips)
{
    // Integer division truncates: a key height of 435 twips gives 29 pixels, and the window's 3870
    // × 4215 gives 258 × 281.
    return twips / kTwips;
}

// The label colours (0x00BBGGRR).
constexpr quint32 kBlau = 0x00FF0000;
constexpr quint32 kDunkelblau = 0x00800000;
constexpr quint32 kGruen = 0x00008000;
constexpr quint32 kRot = 0x000000FF;
constexpr quint32 kOrange = 0x000080FF;

struct TastenDesign {
    int index;
    const char* caption;
    int top;       // twips in the frame
    int left;
    int width;
    quint32 farbe;  // 0: the button's own
};

constexpr int kSpalte[] = {60, 780, 1500, 2220, 2940};

// Each index goes straight to Calc::CheckKey and is compared with Calc::OK and Calc::Abbruch, so
// it must be the engine's code for that key; it is also the slot in Command1.
const TastenDesign kTasten[] = {
    {0, "0", 3090, kSpalte[0], 645, kBlau},      {1, "+/-", 3090, kSpalte[1], 645, 0},
    {2, ",", 3090, kSpalte[2], 645, 0},          {3, "+", 3090, kSpalte[3], 645, kDunkelblau},
    {4, "=", 3090, kSpalte[4], 645, 0},          {5, "1", 2580, kSpalte[0], 645, kBlau},
    {6, "2", 2580, kSpalte[1], 645, kBlau},      {7, "3", 2580, kSpalte[2], 645, kBlau},
    {8, "-", 2580, kSpalte[3], 645, kDunkelblau}, {9, "MP", 2580, kSpalte[4], 645, kGruen},
    {10, "4", 2070, kSpalte[0], 645, kBlau},     {11, "5", 2070, kSpalte[1], 645, kBlau},
    {12, "6", 2070, kSpalte[2], 645, kBlau},     {13, "*", 2070, kSpalte[3], 645, kDunkelblau},
    {14, "MS", 2070, kSpalte[4], 645, kGruen},   {15, "7", 1560, kSpalte[0], 645, kBlau},
    {16, "8", 1560, kSpalte[1], 645, kBlau},     {17, "9", 1560, kSpalte[2], 645, kBlau},
    {18, "/", 1560, kSpalte[3], 645, kDunkelblau}, {19, "MR", 1560, kSpalte[4], 645, kGruen},
    {20, "(", 1050, kSpalte[0], 645, kDunkelblau}, {21, ")", 1050, kSpalte[1], 645, kDunkelblau},
    {22, "1/x", 1050, kSpalte[2], 645, kDunkelblau}, {23, "%", 1050, kSpalte[3], 645, kDunkelblau},
    {24, "MC", 1050, kSpalte[4], 645, kGruen},   {25, "OK", 105, 60, 975, 0},
    {26, "Abbruch", 105, 1110, 990, 0},          {27, "", 120, 2250, 285, 0},
    {28, "", 120, 2550, 285, 0},                 {29, "C", 105, 2940, 645, kRot},
};

// Kept outside the button indices 0 to 29, so TasteFuer can return them next to key codes and
// Taste can tell them apart.
constexpr int kInEuro = 100;
constexpr int kInSchilling = 101;

}  // namespace

frmCalculator::frmCalculator(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCalculator"));
    setWindowTitle(QStringLiteral("Taschenrechner"));
    setFixedSize(Px(3870), Px(4215));

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(Px(195), Px(30), Px(3450), Px(420));
    Text1->setReadOnly(true);
    Text1->setFocusPolicy(Qt::NoFocus);
    Text1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont anzeige(QStringLiteral("Liberation Mono"));
    anzeige.setPointSize(12);
    Text1->setFont(anzeige);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setGeometry(Px(30), Px(525), Px(3705), Px(3645));

    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setPointSize(12);
    schrift.setBold(true);
    for (const TastenDesign& t : kTasten) {
        auto* k = new QVButtonCtl(Frame1);
        k->setObjectName(QStringLiteral("Command1(%1)").arg(t.index));
        k->SetCaption(QString::fromLatin1(t.caption));
        k->setGeometry(Px(t.left), Px(t.top), Px(t.width), Px(435));
        if (t.index == 27 || t.index == 28) {
            // The two narrow keys only refresh the display; they are not shown.
            QFont klein = schrift;
            klein.setPointSize(8);
            k->SetFont(klein);
            k->hide();
        } else {
            k->SetFont(schrift);
        }
        if (t.farbe != 0)
            k->SetForeColor(t.farbe);
        k->SetSound(false);
        const int index = t.index;
        connect(k, &QVButtonCtl::Click, this, [this, index] { Command1_Click(index); });
        // After any click the focus goes back to the hidden box, so the next typed key reaches the
        // event filter and not a button.
        connect(k, &QVButtonCtl::MouseUp, this, [this] { DummyText->setFocus(); });
        Command1[static_cast<std::size_t>(t.index)] = k;
    }
    const char* nach[] = {"in Euro", "in Schilling"};
    for (int i = 0; i < 2; ++i) {
        auto* k = new QVButtonCtl(Frame1);
        k->setObjectName(QStringLiteral("CommandNach(%1)").arg(i));
        k->SetCaption(QString::fromLatin1(nach[i]));
        k->setGeometry(Px(i == 0 ? 60 : 1890), Px(570), Px(1695), Px(435));
        k->SetFont(schrift);
        k->SetForeColor(kOrange);
        k->SetSound(false);
        connect(k, &QVButtonCtl::Click, this, [this, i] { CommandNach_Click(i); });
        connect(k, &QVButtonCtl::MouseUp, this, [this] { DummyText->setFocus(); });
        CommandNach[static_cast<std::size_t>(i)] = k;
    }

    // Outside the visible area: the box that holds the focus, and the engine's diagnostic view.
    auto versteckt = [this](const char* name, int y) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        // The window has a fixed height, so height() plus the offset lies below its visible area.
        e->setGeometry(0, height() + y, 50, 20);
        return e;
    };
    DummyText = versteckt("DummyText", 10);
    RText = versteckt("RText", 40);
    MText = versteckt("MText", 70);
    // Only this box's key presses are filtered; keys reaching the dialog itself go through
    // keyPressEvent.
    DummyText->installEventFilter(this);
}

QString frmCalculator::Execute(const QString& s)
{
    // Set to the start text first, so a cancel or an OK without a value returns s unchanged.
    ergebnis_ = s;
    // Created on the first call only; later calls reuse the engine, and Init runs each time before
    // the start number.
    if (!calc_)
        calc_ = std::make_unique<Calc>();
    calc_->Init(this);
    maskui::Schritt(QStringLiteral("frmCalculator.Execute"), QString(), [this, &s] {
        const vb::Variant wert(s);
        // Twelve decimals at most; a start the engine cannot type (a text with an exponent)
        // starts at 0.
        const double zahl = vb::decimal::Round(vb::IsNumeric(wert) ? vb::CDbl(wert) : 0.0, 12);
        QString text = vb::NumberText(zahl);
        if (text.contains(QLatin1Char('E')))
            text = QStringLiteral("0");
        calc_->StartNumber(text);
    });
    DummyText->setFocus();
    exec();
    return ergebnis_;
}

void frmCalculator::DisplayClear()
{
    Text1->clear();
}

// Only the display text is converted; the engine keeps its own number text with the point.
void frmCalculator::DisplaySet(const QString& va, int SI, QChar OP, bool MV)
{
    // The reckoning keeps its point; the user reads numbers with the decimal comma, as typed
    // (the comma key enters the point) and as the boxes show them.
    Text1->setText(Calc::DisplayText(va, SI, OP, MV).replace(QLatin1Char('.'), QLatin1Char(',')));
}

void frmCalculator::Diagnose(const QString& stapel, const QString& speicher)
{
    RText->setText(stapel);
    MText->setText(speicher);
}

void frmCalculator::Command1_Click(int Index)
{
    if (Index == Calc::OK) {
        // A pending operation is evaluated first; in the error state the start text stays.
        if (!calc_->IsError())
            calc_->CheckKey(Calc::Gleich);
        // An empty result leaves ergebnis_ at the start text; a value is turned back into a number
        // text.
        if (const auto wert = calc_->GetTos())
            ergebnis_ = vb::NumberText(*wert);
        accept();
        return;
    }
    if (Index == Calc::Abbruch) {
        // ergebnis_ is not touched, so Execute returns the start text.
        reject();
        return;
    }
    calc_->CheckKey(Index);
    DummyText->setFocus();
}

void frmCalculator::CommandNach_Click(int Index)
{
    if (Index == 0)
        calc_->Euro();
    else
        calc_->Schilling();
}

int frmCalculator::TasteFuer(int key, const QString& text)
{
    // Enter and Return give "=" instead of pressing the dialog's default button.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return Calc::Gleich;
    // Backspace and Delete give the same code as the C key.
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete)
        return Calc::Loeschen;
    // Keys that type nothing or several characters, such as arrows, are left unmapped.
    if (text.size() != 1)
        return -1;
    const QChar c = text[0];
    // Only ASCII digits count; digits of other scripts fall through the table to -1.
    if (c.isDigit() && c.unicode() < 128)
        return Calc::DigitKey(c.digitValue());
    static const std::pair<char16_t, int> kTabelle[] = {
        {u'_', Calc::VorzeichenWechsel}, {u',', Calc::Komma}, {u'.', Calc::Komma}, {u'+', Calc::Plus},
        {u'=', Calc::Gleich}, {u'-', Calc::Minus}, {u'P', Calc::MP}, {u'p', Calc::MP}, {u'*', Calc::Mal},
        {u'S', Calc::MS}, {u's', Calc::MS}, {u'/', Calc::Durch}, {u'R', Calc::MR}, {u'r', Calc::MR},
        {u'(', Calc::KlammerAuf}, {u')', Calc::KlammerZu}, {u'x', Calc::Kehrwert}, {u'%', Calc::Prozent},
        {u'M', Calc::MC}, {u'm', Calc::MC}, {u'O', Calc::OK}, {u'o', Calc::OK}, {u'A', Calc::Abbruch},
        {u'a', Calc::Abbruch}, {u'C', Calc::Loeschen}, {u'c', Calc::Loeschen}, {u'E', kInEuro},
        {u'e', kInEuro}, {u'Ö', kInSchilling}, {u'ö', kInSchilling}};
    // Case matters for the entries: "x" is the reciprocal, while "X" is unmapped and returns -1.
    for (const auto& [zeichen, taste] : kTabelle)
        if (c.unicode() == zeichen)
            return taste;
    return -1;
}

bool frmCalculator::Taste(QKeyEvent* event)
{
    const int taste = TasteFuer(event->key(), event->text());
    // Unmapped keys, Esc among them, go on to the normal handling, where the dialog's own key
    // handling can close it.
    if (taste < 0)
        return false;
    // The keys answer at once; nothing waits after a key.
    if (taste == kInEuro)
        CommandNach_Click(0);
    else if (taste == kInSchilling)
        CommandNach_Click(1);
    else
        Command1_Click(taste);
    return true;
}

bool frmCalculator::eventFilter(QObject* watched, QEvent* event)
{
    // A handled key is consumed, so the hidden box never receives the typed character.
    if (watched == DummyText && event->type() == QEvent::KeyPress && Taste(static_cast<QKeyEvent*>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

void frmCalculator::keyPressEvent(QKeyEvent* event)
{
    // Keys the table does not know get QDialog's handling.
    if (!Taste(event))
        QDialog::keyPressEvent(event);
}
