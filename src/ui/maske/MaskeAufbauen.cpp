// Building a mask on the main window: one element of the control arrays per control row of the
// node's record, placed in twips, bound to its field by the tag and showing the stored value;
// then frames, tab order, the focus control, the combo boxes that fill a dependent field, the
// receipt journal and the field states.

#include "BelegJournal.h"
#include "BelegPane.h"
#include "ComboBreite.h"
#include "FieldKeys.h"
#include "Format.h"
#include "MaskBereich.h"
#include "Conversion.h"
#include "MaskBuilderHilfen.h"
#include "MaskPic.h"
#include "MaskData.h"
#include "MaskFenster.h"
#include "MaskKeys.h"
#include "TextfeldPruefung.h"
#include "clsBerechnung.h"
#include "modDaten.h"
#include "modFormeln.h"
#include "modMaskeFenster.h"

#include <cmath>

using namespace maskui;

namespace {

// The place name passed with the key suffix to every Schritt and LogFehler of the build.
const QString kWo = QStringLiteral("modMaske.MaskeAufbauen");

const BaumKnoten& Knoten(int index)
{
    // A reference into the mask table. The build loop copies rows instead, because it writes the
    // element indices back through SetzeElement.
    return modDaten::Maskentabelle().At(index);
}

// The text before the first "|", trimmed.
QString MaskenName(const QString& key)
{
    // "BetrAus | 7" gives "BetrAus"; a key without a bar gives the whole key, trimmed.
    const qsizetype bar = key.indexOf(QLatin1Char('|'));
    return (bar < 0 ? key : key.left(bar)).trimmed();
}

// The element of a row and, for the kinds with one, its caption label.
QWidget* Element(const MaskenControl& c)
{
    // Uses the row's ControlIndex, so it names the right element only after the build loop has
    // stored that index in the table. The combo's array is chosen by NurWerteAusListe. Other kinds
    // give nullptr.
    MaskPic& pic = Pic();
    switch (c.ControlType) {
    case ControlType::TextBox: return pic.ATextbox[c.ControlIndex];
    case ControlType::ComboBox:
        return c.NurWerteAusListe ? static_cast<QWidget*>(pic.AComboNurWerte[c.ControlIndex])
                                  : static_cast<QWidget*>(pic.ACombo[c.ControlIndex]);
    case ControlType::InfoLabel: return pic.AInfolabel[c.ControlIndex];
    case ControlType::CheckBox: return pic.ACheckbox[c.ControlIndex];
    case ControlType::Frame: return pic.AFrame[c.ControlIndex];
    default: return nullptr;
    }
}

QWidget* LabelElement(const MaskenControl& c)
{
    MaskPic& pic = Pic();
    switch (c.ControlType) {
    case ControlType::TextBox: return pic.ATextboxLabel[c.ControlIndex];
    case ControlType::ComboBox:
        return c.NurWerteAusListe ? pic.AComboNurWerteLabel[c.ControlIndex] : pic.AComboLabel[c.ControlIndex];
    default: return nullptr;
    }
}

// Steps shared by the kinds with a caption label: the control at ContainerX/ContainerY, the
// label 60 twips lower, as wide as its caption, at LabelLeft or ending 100 twips before the
// control.
void PlatziereMitLabel(const QString& key, QWidget* control, QLabel* label, const MaskenControl& c)
{
    // The label's width is set before its left, because without LabelLeft the left is computed
    // from Width(label). With ContainerX 2000 and a 600-twip caption, the label's left is 2000 −
    // 600 − 100 = 1300.
    Schritt(kWo, QStringLiteral(" - ") + key, [&] { SetTop(control, c.ContainerY); });
    Schritt(kWo, QStringLiteral(" - ") + key, [&] { SetTop(label, c.ContainerY + 60); });
    Schritt(kWo, QStringLiteral(" - ") + key, [&] { SetLeft(control, c.ContainerX); });
    Schritt(kWo, QStringLiteral(" - ") + key, [&] {
        label->setText(c.ControlLabel);
        SetWidth(label, Pic().Testlabel(c.ControlLabel));
    });
    Schritt(kWo, QStringLiteral(" - ") + key, [&] {
        if (!c.KeinLabelLeft)
            SetLeft(label, c.LabelLeft);
        else
            SetLeft(label, c.ContainerX - Width(label) - 100);
    });
    Schritt(kWo, QStringLiteral(" - ") + key, [&] { SetWidth(control, c.CWidth); });
}

template <class T>
T* NimmElement(maskui::ControlArray<T>& array, int n)
{
    // The first control of a kind uses the design's element 0; each later one loads element n.
    if (n > 0)
        return array.Load(n);
    return array[0];
}

// Element n of an array for the n-th control of a kind. An element that exists already (the
// area was not cleared) is logged and used as it is.
template <class T>
T* Element(maskui::ControlArray<T>& array, int n, const QString& key)
{
    T* e = nullptr;
    Schritt(kWo, QStringLiteral(" - ") + key, [&] { e = NimmElement(array, n); });
    // If the load step failed, e stays null and the element n that is already there is taken.
    return e != nullptr ? e : array[n];
}

// The count of text boxes built so far is the index of the element used. It grows by one at the
// end, so the next text box takes the next element.
void BaueTextbox(const QString& key, int index, bool vorlage, MaskenControl& c)
{
    MaskPic& pic = Pic();
    const int n = modDaten::AktMaske.AnzahlTextbox;
    QLineEdit* box = Element(pic.ATextbox, n, key);
    QLabel* label = Element(pic.ATextboxLabel, n, key);
    PlatziereMitLabel(key, box, label, c);
    const QString suf = QStringLiteral(" - ") + key;
    Schritt(kWo, suf, [&] {
        const QString t = vb::TextOf(modDaten::VariableValidationType.Item(c.Variable));
        // The field's validation type, compared as text; 5 or 15 aligns right.
        const bool rechts = t == QLatin1String("5") || t == QLatin1String("15");
        box->setAlignment((rechts ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    });
    // A MaxLength of 0 or less allows 32767 characters.
    Schritt(kWo, suf, [&] { box->setMaxLength(c.MaxLength > 0 ? c.MaxLength : 32767); });
    Schritt(kWo, suf, [&] {
        // Rows with a formula and rows named GrundbetragProzent| are locked and show blue text.
        // Open fields get the default text colour back, so an element that showed blue keeps none.
        if (c.WertFormel || c.Bezeichnung.left(19) == QLatin1String("GrundbetragProzent|")) {
            SetGesperrt(box);
            QPalette p = box->palette();
            p.setColor(QPalette::Text, QColor(0, 0, 255));
            box->setPalette(p);
            if (c.Bezeichnung.startsWith(QLatin1String("GrundbetragProzent|")))
                box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        } else {
            SetOffen(box);
            QPalette p = box->palette();
            p.setColor(QPalette::Text, QPalette().color(QPalette::Text));
            box->setPalette(p);
        }
    });
    Schritt(kWo, suf, [&] { SetTag(box, c.Variable); });
    QString text;
    Schritt(kWo, suf, [&] {
        // For a template, or a row without a variable, the text stays empty.
        if (vorlage || c.Variable.isEmpty())
            return;
        const bool multi = IstMultiple(c.Variable);
        text = vb::TextOf(LiesFeld(c.Variable, multi, QStringLiteral("MaskeAufbauen1"),
                                   QStringLiteral("MaskeAufbauen2")));
    });
    Schritt(kWo, suf, [&] {
        // Formula and type-5 fields are always formatted with two decimals and thousands grouping.
        // Type 15 is formatted only when it holds a non-empty number.
        if (c.WertFormel || c.ValidationType == 5)
            text = vb::Format(vb::Variant(text), u"##,##0.00");
        else if (c.ValidationType == 15 && vb::IsNumeric(vb::Variant(text)) && !text.isEmpty())
            text = vb::Format(vb::Variant(text), u"##,##0.00");
        box->setText(text);
        // Cursor 0 shows the start of a text longer than the box.
        box->setCursorPosition(0);
    });
    Schritt(kWo, suf, [&] { SetHelpContextID(box, c.HELPNRC); });
    // These values go back into the table through SetzeElement. InFrames, TabFolge and
    // GetBubbleHelp find the element through them.
    c.LabelControl = QStringLiteral("ATextboxLabel");
    c.ControlIndex = static_cast<std::int16_t>(n);
    modDaten::AktMaske.AnzahlTextbox = static_cast<std::int16_t>(n + 1);
    (void)index;
}

void BaueCheckbox(const QString& key, bool vorlage, MaskenControl& c)
{
    MaskPic& pic = Pic();
    const int n = modDaten::AktMaske.AnzahlCheckbox;
    QCheckBox* box = Element(pic.ACheckbox, n, key);
    const QString suf = QStringLiteral(" - ") + key;
    std::int16_t w = 0;
    // The caption's width in twips, cut to 16 bits.
    Schritt(kWo, suf, [&] { w = static_cast<std::int16_t>(pic.Testlabel(c.ControlLabel)); });
    Schritt(kWo, suf, [&] { SetTop(box, c.ContainerY); });
    Schritt(kWo, suf, [&] { box->setText(c.ControlLabel); });
    // Sums in 16 bits, as the masks were laid out: an overflow leaves left or width as it was.
    auto summe16 = [](int v) {
        // A caption of 32500 twips gives 32500 + 350 = 32850, past 32767, and raises the overflow.
        // The step then ends before SetWidth.
        if (v < -32768 || v > 32767)
            vb::Raise(vb::ErrOverflow);
        return v;
    };
    Schritt(kWo, suf, [&] {
        // A box with its caption at its own left starts at ContainerX and is its caption plus 350
        // twips wide. With LabelLeft 500 and ContainerX 2000, the right-to-left box spans from
        // 500, 1750 twips wide.
        if (c.CLeft == c.LabelLeft) {
            box->setLayoutDirection(Qt::LeftToRight);
            SetLeft(box, c.ContainerX);
            SetWidth(box, summe16(w + 100 + 250));
        } else {
            // The box lies right of its caption.
            box->setLayoutDirection(Qt::RightToLeft);
            if (c.KeinLabelLeft) {
                SetLeft(box, summe16(c.ContainerX - 100 - w));
                SetWidth(box, summe16(w + 100 + 250));
            } else {
                SetLeft(box, c.LabelLeft);
                SetWidth(box, summe16(c.ContainerX - c.LabelLeft + 250));
            }
        }
    });
    Schritt(kWo, suf, [&] { SetTag(box, c.Variable); });
    Schritt(kWo, suf, [&] {
        if (vorlage || c.Variable.isEmpty())
            return;
        int state = 0;
        // A multiple field holds a number that is rounded to even: "1.5" gives 2 and "2.5" also
        // gives 2. A state outside 0 to 2 raises 380; both 1 and 2 show checked.
        if (IstMultiple(c.Variable)) {
            const vb::Variant v = LiesFeld(c.Variable, true, QStringLiteral("MaskeAufbauen3"), QString());
            const double d = Val(vb::TextOf(v));
            state = static_cast<int>(std::nearbyint(d));
        } else {
            const vb::Variant v = LiesFeld(c.Variable, false, QString(), QStringLiteral("MaskeAufbauen4"));
            state = modFormeln::BoolToInt(vb::CBool(v));
        }
        if (state < 0 || state > 2)
            vb::Raise(380, QStringLiteral("Ungültiger Eigenschaftswert"));
        box->setChecked(state != 0);
    });
    Schritt(kWo, suf, [&] { SetHelpContextID(box, c.HELPNRC); });
    c.LabelControl = QStringLiteral("ACheckbox");
    c.ControlIndex = static_cast<std::int16_t>(n);
    modDaten::AktMaske.AnzahlCheckbox = static_cast<std::int16_t>(n + 1);
}

void BaueFrame(const QString& key, MaskenControl& c)
{
    MaskPic& pic = Pic();
    const int n = modDaten::AktMaske.AnzahlFrame;
    QGroupBox* frame = Element(pic.AFrame, n, key);
    QLabel* oben = Element(pic.AFrameLabelOben, n, key);
    QLabel* unten = Element(pic.AFrameLabelUnten, n, key);
    const QString suf = QStringLiteral(" - ") + key;
    // Element 0's strip labels were made inside AFrame[0]; loaded ones move into their own frame
    // here.
    if (n > 0) {
        Schritt(kWo, suf, [&] { oben->setParent(frame); });
        Schritt(kWo, suf, [&] { unten->setParent(frame); });
    }
    Schritt(kWo, suf, [&] { SetTop(frame, c.ContainerY); });
    Schritt(kWo, suf, [&] { SetLeft(frame, c.ContainerX); });
    Schritt(kWo, suf, [&] { SetWidth(frame, c.CWidth); });
    Schritt(kWo, suf, [&] { SetHeight(frame, c.CHeight); });
    Schritt(kWo, suf, [&] { frame->setTitle(c.ControlLabel); });
    // The frame's tag is its Bezeichnung, which InFrames compares with a row's Container.
    Schritt(kWo, suf, [&] { SetTag(frame, c.Bezeichnung); });
    Schritt(kWo, suf, [&] {
        // With a frame 3000 twips wide and a 600-twip caption, the upper strip starts at 735 and
        // is 2145 wide.
        SetLeft(oben, pic.Testlabel(c.ControlLabel) + 135);
        SetWidth(oben, Width(frame) - Left(oben) - 120);
    });
    Schritt(kWo, suf, [&] { SetTop(oben, 0); });
    Schritt(kWo, suf, [&] { oben->clear(); });
    Schritt(kWo, suf, [&] { SetLeft(unten, 100); });
    // A frame of 3000 × 1000 twips gets its lower strip 2780 wide at top 950.
    Schritt(kWo, suf, [&] { SetWidth(unten, Width(frame) - 220); });
    Schritt(kWo, suf, [&] { SetTop(unten, Height(frame) - 50); });
    Schritt(kWo, suf, [&] { unten->clear(); });
    Schritt(kWo, suf, [&] { SetHelpContextID(frame, c.HELPNRC); });
    c.ControlIndex = static_cast<std::int16_t>(n);
    modDaten::AktMaske.AnzahlFrame = static_cast<std::int16_t>(n + 1);
}

void FuelleListe(QComboBox* combo, std::int16_t liste, bool leererEintrag)
{
    // Signals stay blocked while the list is filled, so no handler runs for the cleared or added
    // entries. The earlier blocked state is restored afterwards.
    const bool blocked = combo->blockSignals(true);
    combo->clear();
    if (leererEintrag)
        combo->addItem(QString());
    // The same list the tools check a value for the box against.
    combo->addItems(modFeldValidierung::ComboTexte(liste));
    // The editable combo shows an empty edit text. A list with a blank first entry shows no choice
    // (index −1).
    if (!leererEintrag && combo->isEditable())
        combo->setEditText(QString());
    else
        combo->setCurrentIndex(-1);
    combo->blockSignals(blocked);
}

void BaueComboNurWerte(const QString& key, bool vorlage, MaskenControl& c)
{
    MaskPic& pic = Pic();
    const int n = modDaten::AktMaske.AnzahlComboNurWerte;
    QComboBox* combo = Element(pic.AComboNurWerte, n, key);
    QLabel* label = Element(pic.AComboNurWerteLabel, n, key);
    PlatziereMitLabel(key, combo, label, c);
    const QString suf = QStringLiteral(" - ") + key;
    Schritt(kWo, suf, [&] { SetTag(combo, c.Variable); });
    Schritt(kWo, suf, [&] { FuelleListe(combo, c.Combo, true); });
    Schritt(kWo, suf, [&] {
        // An empty stored value leaves the box with no choice; only a non-empty one is read again
        // and selected.
        if (vorlage || c.Variable.isEmpty())
            return;
        const bool multi = IstMultiple(c.Variable);
        const vb::Variant erst = LiesFeld(c.Variable, multi, QStringLiteral("MaskeAufbauen5"),
                                          QStringLiteral("MaskeAufbauen7"));
        if (vb::IsEmptyText(erst))
            return;
        const vb::Variant wert = LiesFeld(c.Variable, multi, QStringLiteral("MaskeAufbauen6"),
                                          QStringLiteral("MaskeAufbauen8"));
        modMaske::AComboNurWerteSetText(vb::TextOf(wert), combo);
    });
    Schritt(kWo, suf, [&] { SetHelpContextID(combo, c.HELPNRC); });
    c.ControlIndex = static_cast<std::int16_t>(n);
    c.LabelControl = QStringLiteral("AComboNurWerteLabel");
    modDaten::AktMaske.AnzahlComboNurWerte = static_cast<std::int16_t>(n + 1);
}

void BaueCombo(const QString& key, bool vorlage, MaskenControl& c)
{
    MaskPic& pic = Pic();
    const int n = modDaten::AktMaske.AnzahlCombo;
    QComboBox* combo = Element(pic.ACombo, n, key);
    QLabel* label = Element(pic.AComboLabel, n, key);
    PlatziereMitLabel(key, combo, label, c);
    const QString suf = QStringLiteral(" - ") + key;
    Schritt(kWo, suf, [&] { SetTag(combo, c.Variable); });
    Schritt(kWo, suf, [&] { FuelleListe(combo, c.Combo, false); });
    Schritt(kWo, suf, [&] {
        if (vorlage || c.Variable.isEmpty())
            return;
        const bool multi = IstMultiple(c.Variable);
        const vb::Variant wert = LiesFeld(c.Variable, multi, QStringLiteral("MaskeAufbauen9"),
                                          QStringLiteral("MaskeAufbauen10"));
        // The edit text takes any stored value, whether or not it is in the list.
        combo->setEditText(vb::TextOf(wert));
    });
    Schritt(kWo, suf, [&] { SetHelpContextID(combo, c.HELPNRC); });
    c.ControlIndex = static_cast<std::int16_t>(n);
    c.LabelControl = QStringLiteral("AComboLabel");
    modDaten::AktMaske.AnzahlCombo = static_cast<std::int16_t>(n + 1);
}

void BaueInfolabel(const QString& key, MaskenControl& c)
{
    MaskPic& pic = Pic();
    const int n = modDaten::AktMaske.AnzahlInfolabel;
    QLabel* label = Element(pic.AInfolabel, n, key);
    const QString suf = QStringLiteral(" - ") + key;
    Schritt(kWo, suf, [&] { SetTop(label, c.ContainerY); });
    Schritt(kWo, suf, [&] { SetLeft(label, c.ContainerX); });
    Schritt(kWo, suf, [&] { SetWidth(label, c.CWidth); });
    Schritt(kWo, suf, [&] { SetHeight(label, c.CHeight); });
    Schritt(kWo, suf, [&] { label->setText(c.ControlLabel); });
    c.ControlIndex = static_cast<std::int16_t>(n);
    c.LabelControl = QStringLiteral("AInfolabel");
    modDaten::AktMaske.AnzahlInfolabel = static_cast<std::int16_t>(n + 1);
}

// Step 1 of the tail: every control that names a frame moves into it (and its label with it),
// keeping its position, which then counts from the frame's corner. Of several frames with the
// same name the last one wins.
void InFrames(const QString& key, int index)
{
    const QString suf = QStringLiteral(" - ") + key;
    MaskPic& pic = Pic();
    // Reads the rows from the table, where the loop stored each element index, so this step runs
    // only after the whole mask is built.
    const int anzahl = Knoten(index).ControlCount();
    for (int i = 0; i < anzahl; ++i) {
        Schritt(kWo, suf, [&] {
            const MaskenControl& c = Knoten(index).Controls[static_cast<std::size_t>(i)];
            const auto t = c.ControlType;
            // Frames themselves are never moved, so no frame ends up inside another.
            if (t != ControlType::TextBox && t != ControlType::CheckBox && t != ControlType::ComboBox &&
                t != ControlType::InfoLabel)
                return;
            if (c.Container.isEmpty())
                return;
            for (int j = 0; j < modDaten::AktMaske.AnzahlFrame; ++j) {
                QGroupBox* frame = pic.AFrame[j];
                if (Tag(frame) != c.Container)
                    continue;
                QWidget* e = Element(c);
                const QPoint pos = e->pos();
                e->setParent(frame);
                e->move(pos);
                if (QWidget* l = LabelElement(c)) {
                    const QPoint lpos = l->pos();
                    l->setParent(frame);
                    l->move(lpos);
                }
            }
        });
    }
}

// The combo boxes as wide as their widest entry where the mask leaves room beside them (the
// masks were laid out for shorter lists); every element of the mask stays where it is.
void CombosVerbreitern(const QString& key, int index)
{
    const QString suf = QStringLiteral(" - ") + key;
    // Every element and caption of the mask, with the journal frames that show, goes into the list
    // handed to NachInhaltVerbreitern for each combo box.
    const int n = Knoten(index).ControlCount();
    QList<const QWidget*> andere;
    for (int i = 0; i < n; ++i) {
        Schritt(kWo, suf, [&] {
            const MaskenControl& c = Knoten(index).Controls[static_cast<std::size_t>(i)];
            if (QWidget* e = Element(c))
                andere.append(e);
            if (QWidget* l = LabelElement(c))
                andere.append(l);
        });
    }
    MaskBereich& b = Bereich();
    for (const QWidget* journal : {static_cast<const QWidget*>(b.fraBelegeEin), static_cast<const QWidget*>(b.fraBelegeAus)})
        if (!journal->isHidden())
            andere.append(journal);
    for (int i = 0; i < n; ++i) {
        Schritt(kWo, suf, [&] {
            const MaskenControl& c = Knoten(index).Controls[static_cast<std::size_t>(i)];
            if (c.ControlType == ControlType::ComboBox)
                NachInhaltVerbreitern(static_cast<QComboBox*>(Element(c)), andere, Pic());
        });
    }
}

// Step 2: tab positions 1 to n + 1 in ascending order; giving an element position p takes it
// out of its place and inserts it at p, so the later of two rows with the same position comes
// first. A row outside 1 … n + 1 keeps its place.
void TabFolge(const QString& key, int index)
{
    const QString suf = QStringLiteral(" - ") + key;
    MaskPic& pic = Pic();
    // Rows A, B and C with positions 2, 1 and 1 start as [A, B, C]. Position 1 gives [B, A, C] and
    // then [C, B, A]; position 2 gives [C, A, B].
    const int n = Knoten(index).ControlCount();
    // The mask's elements in the order they were made, which is their place in the tab order
    // before any position is given.
    QList<QWidget*> folge;
    for (int i = 0; i < n; ++i) {
        Schritt(kWo, suf, [&] {
            if (QWidget* e = Element(Knoten(index).Controls[static_cast<std::size_t>(i)]))
                folge.append(e);
        });
    }
    // Positions run to n + 1. The insert index is clamped to the list's end, so n + 1 puts the
    // element last.
    for (int p = 1; p <= n + 1; ++p) {
        for (int i = 0; i < n; ++i) {
            Schritt(kWo, suf, [&] {
                const MaskenControl& c = Knoten(index).Controls[static_cast<std::size_t>(i)];
                if (c.TabIndex != p)
                    return;
                QWidget* e = Element(c);
                if (e == nullptr)
                    return;
                folge.removeOne(e);
                // Position 0 of the window belongs to the tree.
                folge.insert(std::min<qsizetype>(p - 1, folge.size()), e);
                const auto t = c.ControlType;
                // Each input row at position 1 overwrites ErstesControl, so the last such row
                // wins.
                if (p == 1 && (t == ControlType::TextBox || t == ControlType::ComboBox || t == ControlType::CheckBox))
                    modDaten::ErstesControl = e;
            });
        }
    }
    pic.SetzeTabFolge(folge);
}

void ComboHandlerLaufen(const QString& key, int index)
{
    const QString suf = QStringLiteral(" - ") + key;
    const int n = Knoten(index).ControlCount();
    for (int i = 0; i < n; ++i) {
        Schritt(kWo, suf, [&] {
            // Only combo rows that write their text to a field are run, through the window's own
            // handlers with the row's element index.
            const MaskenControl c = Knoten(index).Controls[static_cast<std::size_t>(i)];
            if (c.ControlType != ControlType::ComboBox || c.WriteTextToField.isEmpty())
                return;
            // Beschaeftigt is false only while the handler runs. It is set true again on both the
            // normal and the exceptional exit, so the rest of the build keeps it true.
            modDaten::Beschaeftigt = false;
            try {
                if (c.NurWerteAusListe) {
                    Fenster().AComboNurWerte_Click(c.ControlIndex);
                } else {
                    bool cancel = false;
                    Fenster().ACombo_Validate(c.ControlIndex, cancel);
                }
            } catch (...) {
                modDaten::Beschaeftigt = true;
                throw;
            }
            modDaten::Beschaeftigt = true;
        });
    }
}

void BelegJournal(const QString& key)
{
    const QString suf = QStringLiteral(" - ") + key;
    // Only keys whose name is BelegeEin or BelegeAus fill a journal: load the mask's receipts,
    // reset and show the table, then pre-fill.
    const QString name = MaskenName(key);
    MaskBereich& b = Bereich();
    if (name == QLatin1String("BelegeEin")) {
        Schritt(kWo, suf, [&] { clientfile::BelegeFuerMaskeLaden(clientfile::Journal::Ein, modDaten::AktMaske.Name); });
        Schritt(kWo, suf, [&] { b.tgEinBelege->reset(); });
        Schritt(kWo, suf, [&] { b.tgEinBelege->show(); });
        Schritt(kWo, suf, [&] { b.Belege()->BelegEinVorbelegen(); });
    } else if (name == QLatin1String("BelegeAus")) {
        Schritt(kWo, suf, [&] { clientfile::BelegeFuerMaskeLaden(clientfile::Journal::Aus, modDaten::AktMaske.Name); });
        Schritt(kWo, suf, [&] { b.tgAusBelege->reset(); });
        Schritt(kWo, suf, [&] { b.tgAusBelege->show(); });
        Schritt(kWo, suf, [&] { b.Belege()->BelegAusVorbelegen(); });
    }
}

}  // namespace

namespace modMaske {

void MaskeAufbauen(const QString& key)
{
    const QString suf = QStringLiteral(" - ") + key;
    // Both flags stay set for the whole build and are cleared on each of its two returns.
    modDaten::Beschaeftigt = true;
    modDaten::MaskeWirdAufgebaut = true;

    // The receipts of the mask left go back into the store first.
    Schritt(kWo, suf, [&] {
        // Only one journal is written back; the incoming one is taken when both hold receipts.
        if (modDaten::XA_BelegeEinMaske.Count() > 0)
            clientfile::BelegeZurueckschreiben(clientfile::Journal::Ein, false, QString());
        else if (modDaten::XA_BelegeAusMaske.Count() > 0)
            clientfile::BelegeZurueckschreiben(clientfile::Journal::Aus, false, QString());
    });
    const QString maskName = MaskenName(key);
    Schritt(kWo, suf, [&] {
        MaskBereich& b = Bereich();
        if (maskName == QLatin1String("BelegeEin") || maskName == QLatin1String("BelegeAus"))
            b.Belege();
        // Exactly one journal frame shows on a receipt mask; any other mask hides both.
        b.fraBelegeEin->setVisible(maskName == QLatin1String("BelegeEin"));
        b.fraBelegeAus->setVisible(maskName == QLatin1String("BelegeAus"));
    });
    Schritt(kWo, suf, [&] {
        if (maskName == QLatin1String("BelegeAus")) {
            if (MaskFenster* f = AktuellesFenster())
                f->Bereich()->Belege()->BelegAusVorbelegen();
        } else if (maskName == QLatin1String("BetrAus")) {
            // A BetrAus key needs a part after the bar. "BetrAus|7" reads "BetriebBelegCheck|7",
            // and a value of "1" recalculates the outgoing receipts of 7. A key with no bar raises
            // the subscript error.
            const QStringList teile = key.split(QLatin1Char('|'));
            if (teile.size() < 2)
                vb::Raise(vb::ErrSubscript);
            const QString n = teile[1].trimmed();
            const vb::Variant beleg = LiesFeld(QStringLiteral("BetriebBelegCheck|") + n, true,
                                               QStringLiteral("MaskeAufbauen"), QString());
            if (vb::TextOf(beleg) == QLatin1String("1") && modDaten::Berechnung != nullptr)
                modDaten::Berechnung->BerechneBelegeNeu(n, QStringLiteral("Aus"));
        }
    });

    // A key without a record is logged once and builds nothing after the heading steps above.
    const int index = ErmittleBKArrInd(key);
    if (index < 0) {
        // No record: nothing to build. One line names the key.
        LogFehler(kWo, vb::VbError(vb::ErrSubscript), suf);
        modDaten::MaskeWirdAufgebaut = false;
        modDaten::Beschaeftigt = false;
        return;
    }

    Schritt(kWo, suf, [&] {
        MaskBereich& b = Bereich();
        const QString caption = Knoten(index).Caption;
        b.lbl_Ueberschrift->setText(caption);
        const int gemessen = Pic().Testlabel10Fett(caption);
        // A caption narrower than the label gets a frame of its width plus 200, centred on the
        // label. With the label at 1000, 4000 wide, and a 1500-twip caption, the frame spans 2150
        // to 3850 around the label's middle 3000. A wider caption gets the label's width and left.
        if (gemessen < Width(b.lbl_Ueberschrift)) {
            SetWidth(b.frame_Ueberschrift, gemessen + 200);
            SetLeft(b.frame_Ueberschrift,
                    Left(b.lbl_Ueberschrift) + Width(b.lbl_Ueberschrift) / 2 - 100 - gemessen / 2);
        } else {
            SetWidth(b.frame_Ueberschrift, Width(b.lbl_Ueberschrift));
            SetLeft(b.frame_Ueberschrift, Left(b.lbl_Ueberschrift));
        }
        // During a load the heading frame is placed but not shown.
        if (!modDaten::LadeVorgang)
            b.frame_Ueberschrift->show();
    });

    auto& akt = modDaten::AktMaske;
    // Each Baue function takes its count as the next element index, so all counts restart at 0.
    akt.AnzahlTextbox = akt.AnzahlCheckbox = akt.AnzahlCombo = akt.AnzahlComboNurWerte = 0;
    akt.AnzahlFrame = akt.AnzahlInfolabel = 0;

    bool vorlage = false;
    Schritt(kWo, suf, [&] { vorlage = IstMultipleVorlage(index); });
    const int anzahl = Knoten(index).ControlCount();
    for (int i = 0; i < anzahl; ++i) {
        // The kinds write ControlIndex and LabelControl into the row, which the table then keeps.
        MaskenControl c = Knoten(index).Controls[static_cast<std::size_t>(i)];
        switch (c.ControlType) {
        case ControlType::TextBox: BaueTextbox(key, index, vorlage, c); break;
        case ControlType::CheckBox: BaueCheckbox(key, vorlage, c); break;
        case ControlType::Frame: BaueFrame(key, c); break;
        case ControlType::ComboBox:
            if (c.NurWerteAusListe)
                BaueComboNurWerte(key, vorlage, c);
            else
                BaueCombo(key, vorlage, c);
            break;
        case ControlType::InfoLabel: BaueInfolabel(key, c); break;
        default: break;
        }
        modDaten::Maskentabelle().SetzeElement(index, i, c.ControlIndex, c.LabelControl);
    }

    // These steps read the element indices just stored, so they follow the loop. Frames are filled
    // before the combos widen and the tab order is set.
    InFrames(key, index);
    CombosVerbreitern(key, index);
    TabFolge(key, index);
    Schritt(kWo, suf, [&] {
        // A template mask starts at the add button, overriding the control chosen by TabFolge.
        if (IstMultipleVorlage(index))
            modDaten::ErstesControl = Bereich().cmd_Hinzufuegen;
    });
    ComboHandlerLaufen(key, index);
    BelegJournal(key);
    // The field states are set before the area is sized, because PasseGroesseAn counts only the
    // children that show.
    Schritt(kWo, suf, [&] { SetzeAktivSichtbarAktMaskenFelder(false); });
    Schritt(kWo, suf, [&] { Pic().PasseGroesseAn(); });
    modDaten::MaskeWirdAufgebaut = false;
    modDaten::Beschaeftigt = false;
}

// name and index are the parts of a key such as "ATextboxLabel(3)". They are matched against the
// LabelControl and ControlIndex the build stored for each row of the current mask. No match gives
// "".
QString GetBubbleHelp(const QString& name, int index)
{
    const BaumKnoten& k = Knoten(modDaten::AktMaske.Index);
    for (int i = 0; i < k.ControlCount(); ++i) {
        const MaskenControl& c = k.Controls[static_cast<std::size_t>(i)];
        if (c.LabelControl == name && c.ControlIndex == index)
            return c.BubbleHelp;
    }
    return QString();
}

}  // namespace modMaske
