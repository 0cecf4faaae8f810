// The mask builder on the main window: elements and counts, placement in twips, the kinds'
// looks and values, frames, tab order and focus, clearing, and the help lookup.

#include "MaskFensterFixture.h"

#include "Format.h"
#include "clsEingabefelder.h"

using namespace maskui;

namespace {

// Check-box geometry: box left or right of the caption. w is the caption's width in twips.
struct CheckboxFall {
    // Names the case in failure messages.
    const char* name;
    // CLeft and LabelLeft as set on the row, in twips.
    int cleft, labelLeft;
    // When true, the row counts as having no LabelLeft.
    bool keinLabelLeft;
    int containerX;
    // The expected left and width in twips, computed from the measured caption width w.
    int (*left)(int w);
    int (*breite)(int w);
    bool rechts;   // box right of its caption
};

// Runs one check box per case through the mask builder.
class CheckboxGeometrie : public MaskFensterTest, public ::testing::WithParamInterface<CheckboxFall> {};

// Builds a mask holding one check box at ContainerX and y 600 with that case's settings. It
// measures the caption in twips and checks left, width, top and whether the layout runs right to
// left when the box stands right of its caption.
TEST_P(CheckboxGeometrie, BoxAndCaptionSitWhereTheRowSays)
{
    const CheckboxFall& f = GetParam();
    MaskenControl c = Zeile(ControlType::CheckBox, QString(), QStringLiteral("TestCheck"), f.containerX, 600);
    c.ControlLabel = QStringLiteral("Eine Überschrift der Box");
    c.CLeft = static_cast<std::int16_t>(f.cleft);
    c.LabelLeft = static_cast<std::int16_t>(f.labelLeft);
    c.KeinLabelLeft = f.keinLabelLeft;
    NeueMaske(QStringLiteral("T"), {c});
    Waehle(QStringLiteral("T"));
    const int w = Pic().Testlabel(c.ControlLabel);
    QCheckBox* box = Pic().ACheckbox[0];
    EXPECT_EQ(Left(box), f.left(w)) << f.name;
    EXPECT_EQ(Width(box), f.breite(w)) << f.name;
    EXPECT_EQ(Top(box), 600);
    EXPECT_EQ(box->layoutDirection() == Qt::RightToLeft, f.rechts) << f.name;
}

// Cases are named by their index in test names, not by their name field.
INSTANTIATE_TEST_SUITE_P(
    Faelle, CheckboxGeometrie,
    ::testing::Values(
        // 400/1850 with a caption of 1,500 twips: the box left of its caption.
        CheckboxFall{"links", 400, 400, false, 400, [](int) { return 400; }, [](int w) { return w + 350; }, false},
        // 400/2850: caption from LabelLeft, the box at ContainerX.
        CheckboxFall{"rechts mit LabelLeft", 3000, 400, false, 3000, [](int) { return 400; },
                     [](int) { return 2850; }, true},
        // 1400/1850: the caption ends 100 twips before ContainerX.
        CheckboxFall{"rechts ohne LabelLeft", 3000, 0, true, 3000, [](int w) { return 3000 - 100 - w; },
                     [](int w) { return w + 350; }, true},
        // A missing LabelLeft is 0: with CLeft 0 the box counts as left of its caption.
        CheckboxFall{"CLeft 0 ohne LabelLeft", 0, 0, true, 500, [](int) { return 500; },
                     [](int w) { return w + 350; }, false}),
    [](const auto& info) { return std::to_string(info.index); });

// Each frame gets a top strip that starts 135 twips after its caption, at top 0, and ends 120
// twips short of the frame's right edge: 4000 − 935 − 120 = 2945. The fixed bottom values match
// 1500 − 50 and 4000 − 220. Both strips are children of their own frame, and the frame's tag holds
// its name.
TEST_F(MaskFensterTest, FrameStripsFollowTheFrameAndItsCaption)
{
    MaskenControl f = Zeile(ControlType::Frame, QString(), QStringLiteral("Rahmen1"), 300, 600, 4000);
    f.CHeight = 1500;
    f.ControlLabel = QStringLiteral("Angaben");
    MaskenControl g = Zeile(ControlType::Frame, QString(), QStringLiteral("Rahmen2"), 300, 2400, 4000);
    g.CHeight = 1500;
    g.ControlLabel = QStringLiteral("Weitere Angaben");
    NeueMaske(QStringLiteral("T"), {f, g});
    Waehle(QStringLiteral("T"));
    for (int n = 0; n < 2; ++n) {
        const QString caption = n == 0 ? f.ControlLabel : g.ControlLabel;
        const int c = Pic().Testlabel(caption);
        QLabel* oben = Pic().AFrameLabelOben[n];
        QLabel* unten = Pic().AFrameLabelUnten[n];
        // 935/0/2945 for a caption of 800 twips.
        EXPECT_EQ(Left(oben), c + 135);
        EXPECT_EQ(Top(oben), 0);
        EXPECT_EQ(Width(oben), 4000 - (c + 135) - 120);
        // 100/1450/3780.
        EXPECT_EQ(Left(unten), 100);
        EXPECT_EQ(Top(unten), 1450);
        EXPECT_EQ(Width(unten), 3780);
        EXPECT_EQ(oben->parentWidget(), Pic().AFrame[n]);
        EXPECT_EQ(unten->parentWidget(), Pic().AFrame[n]);
        EXPECT_EQ(Tag(Pic().AFrame[n]), n == 0 ? QStringLiteral("Rahmen1") : QStringLiteral("Rahmen2"));
    }
    // Frames are counted apart from text boxes, so this mask has two frames and no text box.
    EXPECT_EQ(modDaten::AktMaske.AnzahlFrame, 2);
    EXPECT_EQ(modDaten::AktMaske.AnzahlTextbox, 0);
}

// Without LabelLeft a caption ends 100 twips before its control (3000 gives 2900) and is as wide
// as measured. Every caption sits 60 twips below its control's top: 600 gives 660, 1000 gives
// 1060.
TEST_F(MaskFensterTest, CaptionLabelsSitAtLabelLeftOrEndBeforeTheirControl)
{
    MaskenControl ohne = Zeile(ControlType::TextBox, QString(), QStringLiteral("Ohne"), 3000, 600);
    ohne.ControlLabel = QStringLiteral("Ohne LabelLeft");
    MaskenControl null = Zeile(ControlType::TextBox, QString(), QStringLiteral("Null"), 3000, 1000);
    null.ControlLabel = QStringLiteral("LabelLeft 0");
    null.KeinLabelLeft = false;
    null.LabelLeft = 0;
    MaskenControl combo = Zeile(ControlType::ComboBox, QString(), QStringLiteral("Combo"), 3000, 1400);
    combo.ControlLabel = QString();
    NeueMaske(QStringLiteral("T"), {ohne, null, combo});
    Waehle(QStringLiteral("T"));
    QLabel* l0 = Pic().ATextboxLabel[0];
    EXPECT_EQ(Left(l0) + Width(l0), 3000 - 100);
    EXPECT_EQ(Width(l0), Pic().Testlabel(ohne.ControlLabel));
    EXPECT_EQ(Top(l0), 660);
    // LabelLeft 0 with KeinLabelLeft false is a real position, so the caption starts at 0.
    EXPECT_EQ(Left(Pic().ATextboxLabel[1]), 0);
    EXPECT_EQ(Top(Pic().ATextboxLabel[1]), 1060);
    // An empty caption without LabelLeft still ends 100 twips before its box.
    QLabel* l2 = Pic().AComboLabel[0];
    EXPECT_EQ(Left(l2) + Width(l2), 2900);
    EXPECT_EQ(Pic().ATextbox[0]->width(), Px(1500));
}

TEST_F(MaskFensterTest, TheHeadingFrameIsCentredOnANarrowHeadingAndSpansAWideOne)
{
    NeueMaske(QStringLiteral("T"), {});
    Waehle(QStringLiteral("T"));
    MaskBereich& b = Bereich();
    // The heading is measured in bold at 10 points. The frame is that width plus 200 and is
    // centred on the label: for a label at 0 that is 6000 wide with a measurement of 2000, the
    // frame is 2200 wide at 3000 − 100 − 1000 = 1900.
    const int gemessen = Pic().Testlabel10Fett(QStringLiteral("Testmaske T"));
    EXPECT_EQ(b.lbl_Ueberschrift->text(), QStringLiteral("Testmaske T"));
    EXPECT_EQ(Width(b.frame_Ueberschrift), gemessen + 200);
    EXPECT_EQ(Left(b.frame_Ueberschrift),
              Left(b.lbl_Ueberschrift) + Width(b.lbl_Ueberschrift) / 2 - 100 - gemessen / 2);
    EXPECT_FALSE(b.frame_Ueberschrift->isHidden());

    // A caption of 200 W's measures wider than the label, so after choosing the mask again the
    // frame takes the label's left and width.
    modDaten::Maskentabelle().Aendern(modMaske::ErmittleBKArrInd(QStringLiteral("T")),
                                      [](BaumKnoten& r) { r.Caption = QString(200, QLatin1Char('W')); });
    Waehle(QStringLiteral("T"));
    EXPECT_EQ(Width(b.frame_Ueberschrift), Width(b.lbl_Ueberschrift));
    EXPECT_EQ(Left(b.frame_Ueberschrift), Left(b.lbl_Ueberschrift));
}

// Only text boxes and check boxes count here: the cast type 6 and None add to no count.
// ControlIndex counts within each kind, so the text boxes in rows 0, 1 and 3 get 0, 1 and 2, and
// every other row gets 0.
TEST_F(MaskFensterTest, ElementsCountsAndIndexesFollowTheRows)
{
    std::vector<MaskenControl> zeilen{
        Zeile(ControlType::TextBox, QString(), QStringLiteral("A"), 3000, 300),
        Zeile(ControlType::TextBox, QString(), QStringLiteral("B"), 3000, 700),
        Zeile(static_cast<ControlType>(6), QString(), QStringLiteral("X"), 3000, 900),
        Zeile(ControlType::TextBox, QString(), QStringLiteral("C"), 3000, 1100),
        Zeile(ControlType::CheckBox, QString(), QStringLiteral("D"), 300, 1500),
        Zeile(ControlType::None, QString(), QStringLiteral("Y"), 3000, 1900),
    };
    NeueMaske(QStringLiteral("T"), zeilen);
    Waehle(QStringLiteral("T"));
    const auto& akt = modDaten::AktMaske;
    EXPECT_EQ(akt.AnzahlTextbox, 3);
    EXPECT_EQ(akt.AnzahlCheckbox, 1);
    EXPECT_EQ(akt.AnzahlCombo + akt.AnzahlComboNurWerte + akt.AnzahlFrame + akt.AnzahlInfolabel, 0);
    const BaumKnoten& k = modDaten::Maskentabelle()[akt.Index];
    const int erwartet[] = {0, 1, 0, 2, 0, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(k.Controls[static_cast<std::size_t>(i)].ControlIndex, erwartet[i]) << i;
    // The check box row's label control is the check box array itself, while the row of type 6
    // gets none.
    EXPECT_EQ(k.Controls[4].LabelControl, QStringLiteral("ACheckbox"));
    EXPECT_EQ(k.Controls[2].LabelControl, QString());
    EXPECT_EQ(Pic().ATextbox.LoadedCount(), 3);
}

// Text-box formats: the shown text of a stored value by validation type and formula flag.
struct FormatFall {
    int typ;
    // Also marks the box read-only, as the test expects.
    bool formel;   // a computed amount (WertFormel and Waehrung)
    vb::Variant wert;
    const char* text;
    bool rechts;
};

class TextboxFormat : public MaskFensterTest, public ::testing::WithParamInterface<FormatFall> {};

// Puts wert into the input field named Namestpfl before the mask is chosen, so the text box shows
// the stored value in the form set by the row.
TEST_P(TextboxFormat, ShowsTheStoredValueInItsForm)
{
    const FormatFall& f = GetParam();
    MaskenControl c = Zeile(ControlType::TextBox, QStringLiteral("Namestpfl"), QStringLiteral("Namestpfl"), 3000, 300);
    c.ValidationType = static_cast<std::int16_t>(f.typ);
    c.WertFormel = f.formel;
    c.Waehrung = f.formel;
    NeueMaske(QStringLiteral("T"), {c});
    vb::Variant wert = f.wert;
    modMain::MyCallByName(modDaten::Eingabefelder, vb::Variant(QStringLiteral("Namestpfl")), 4, QStringLiteral("Test"), &wert);
    Waehle(QStringLiteral("T"));
    QLineEdit* box = Pic().ATextbox[0];
    EXPECT_EQ(box->text(), QString::fromUtf8(f.text));
    EXPECT_EQ(bool(box->alignment() & Qt::AlignRight), f.rechts);
    EXPECT_EQ(box->isReadOnly(), f.formel);
}

// Type 5 formats a number with grouping and two decimals, right-aligned. Type 15 formats text that
// reads as a number and leaves other text as it is. Type 3 shows 12 plain and left-aligned. A
// formula amount shows 980,00 read-only.
INSTANTIATE_TEST_SUITE_P(Faelle, TextboxFormat,
                         ::testing::Values(FormatFall{5, false, vb::Variant(1234.5), "1.234,50", true},
                                           FormatFall{15, false, vb::Variant("Wort"), "Wort", true},
                                           FormatFall{15, false, vb::Variant("1234,5"), "1.234,50", true},
                                           FormatFall{3, false, vb::Variant(12), "12", false},
                                           FormatFall{0, true, vb::Variant(980.0), "980,00", false},
                                           FormatFall{5, false, vb::Variant(-250.0), "-250,00", true}));

TEST_F(MaskFensterTest, TabOrderTakesTheLaterOfTwoRowsWithTheSamePositionFirst)
{
    // A and B at 1, C at 2: B, C, A, and B takes the focus.
    MaskenControl a = Zeile(ControlType::TextBox, QString(), QStringLiteral("A"), 3000, 300);
    a.TabIndex = 1;
    MaskenControl b = Zeile(ControlType::TextBox, QString(), QStringLiteral("B"), 3000, 700);
    b.TabIndex = 1;
    MaskenControl c = Zeile(ControlType::TextBox, QString(), QStringLiteral("C"), 3000, 1100);
    c.TabIndex = 2;
    NeueMaske(QStringLiteral("T"), {a, b, c});
    Waehle(QStringLiteral("T"));
    // TabFolge gives the tab order of the mask's elements. The first of them is also the element
    // that takes the focus.
    const QList<QWidget*> folge = Pic().TabFolge();
    ASSERT_EQ(folge.size(), 3);
    EXPECT_EQ(folge[0], Pic().ATextbox[1]);
    EXPECT_EQ(folge[1], Pic().ATextbox[2]);
    EXPECT_EQ(folge[2], Pic().ATextbox[0]);
    EXPECT_EQ(modDaten::ErstesControl.data(), Pic().ATextbox[1]);
}

TEST_F(MaskFensterTest, PositionsRunToOneMoreThanTheRows)
{
    // Four rows made in the order X, Y, Z, W (W without a position): Y and Z take 1 and 2. X at
    // 5 (= n + 1) goes to position 5, behind W; X at 6 gets no position and stays before W.
    for (int xPos : {5, 6}) {
        const QString s = QString::number(xPos);
        MaskenControl x = Zeile(ControlType::TextBox, QString(), QStringLiteral("X") + s, 3000, 300);
        x.TabIndex = static_cast<std::int16_t>(xPos);
        MaskenControl y = Zeile(ControlType::TextBox, QString(), QStringLiteral("Y") + s, 3000, 700);
        y.TabIndex = 1;
        MaskenControl z = Zeile(ControlType::TextBox, QString(), QStringLiteral("Z") + s, 3000, 1100);
        z.TabIndex = 2;
        MaskenControl w = Zeile(ControlType::TextBox, QString(), QStringLiteral("W") + s, 3000, 1500);
        NeueMaske(QStringLiteral("T") + s, {x, y, z, w});
        Waehle(QStringLiteral("T") + s);
        MaskPic& pic = Pic();
        const QList<QWidget*> erwartet = xPos == 5
            ? QList<QWidget*>{pic.ATextbox[1], pic.ATextbox[2], pic.ATextbox[3], pic.ATextbox[0]}
            : QList<QWidget*>{pic.ATextbox[1], pic.ATextbox[2], pic.ATextbox[0], pic.ATextbox[3]};
        EXPECT_EQ(pic.TabFolge(), erwartet) << xPos;
    }
}

// A text box at position 1 becomes the focus control of the first mask.
TEST_F(MaskFensterTest, AnInformationLabelAtPositionOneDoesNotTakeTheFocusAndNoOldElementDoes)
{
    MaskenControl t = Zeile(ControlType::TextBox, QString(), QStringLiteral("A"), 3000, 300);
    t.TabIndex = 1;
    NeueMaske(QStringLiteral("T1"), {t});
    Waehle(QStringLiteral("T1"));
    EXPECT_EQ(modDaten::ErstesControl.data(), Pic().ATextbox[0]);
    MaskenControl info = Zeile(ControlType::InfoLabel, QString(), QStringLiteral("Info"), 300, 300);
    info.TabIndex = 1;
    // An information label at position 1 takes no focus, and the text box from the mask left
    // behind must not stay as the focus control, so ErstesControl is null.
    NeueMaske(QStringLiteral("T2"), {info});
    Waehle(QStringLiteral("T2"));
    // The element of the mask left is not the focus control of this one.
    EXPECT_EQ(modDaten::ErstesControl.data(), nullptr);
}

TEST_F(MaskFensterTest, ClearingTwiceIsClearingOnce)
{
    Waehle(QStringLiteral("PersDaten"));
    ASSERT_GT(modDaten::AktMaske.AnzahlTextbox, 1);
    // Clearing leaves one loaded element in each array, with the first text box hidden, untagged
    // and empty, the first check box unchecked and the text box count at 0. A second clear must
    // change none of this and must leave the clearing flag off.
    modMaske::MaskenPicLeeren();
    auto zustand = [this] {
        return std::tuple(Pic().ATextbox.LoadedCount(), Pic().ACheckbox.LoadedCount(), Pic().ACombo.LoadedCount(),
                          Pic().AComboNurWerte.LoadedCount(), Pic().AFrame.LoadedCount(),
                          Pic().AInfolabel.LoadedCount(), Pic().ATextbox[0]->isHidden(), Tag(Pic().ATextbox[0]),
                          Pic().ATextbox[0]->text(), Pic().ACheckbox[0]->isChecked(), modDaten::AktMaske.AnzahlTextbox);
    };
    const auto einmal = zustand();
    EXPECT_EQ(einmal, std::tuple(1, 1, 1, 1, 1, 1, true, QString(), QString(), false, std::int16_t(0)));
    modMaske::MaskenPicLeeren();
    EXPECT_EQ(zustand(), einmal);
    EXPECT_FALSE(modDaten::MaskeWirdGeleert);
}

// The help text is found by the name of the label array plus the index, with the letter case as
// stored. A lowercase name, or an array holding no element with help, gives an empty string.
TEST_F(MaskFensterTest, BubbleHelpIsFoundByArrayNameWithLetterCase)
{
    MaskenControl t = Zeile(ControlType::TextBox, QString(), QStringLiteral("A"), 3000, 300);
    t.BubbleHelp = QStringLiteral("Hilfe zur Textbox");
    MaskenControl c = Zeile(ControlType::ComboBox, QString(), QStringLiteral("B"), 3000, 700);
    c.BubbleHelp = QStringLiteral("Hilfe zur Combo");
    NeueMaske(QStringLiteral("T"), {t, c});
    Waehle(QStringLiteral("T"));
    EXPECT_EQ(modMaske::GetBubbleHelp(QStringLiteral("ATextboxLabel"), 0), QStringLiteral("Hilfe zur Textbox"));
    EXPECT_EQ(modMaske::GetBubbleHelp(QStringLiteral("AComboLabel"), 0), QStringLiteral("Hilfe zur Combo"));
    EXPECT_EQ(modMaske::GetBubbleHelp(QStringLiteral("acombolabel"), 0), QString());
    EXPECT_EQ(modMaske::GetBubbleHelp(QStringLiteral("AInfolabel"), 0), QString());
}

}  // namespace
