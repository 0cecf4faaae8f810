#pragma once
// The in-memory mask definitions: one BaumKnoten per mask (a row of the mask database's
// Explorerliste, or an instance of a repeatable mask) with one MaskenControl per input element
// (a row of Controls), and the entries of the combo lists. The fields keep the order and the
// types the mask database's columns are read into.

#include "ControlType.h"
#include "Variant.h"

#include <QString>
#include <cstdint>
#include <vector>

struct MaskenControl {
    ::ControlType ControlType = ::ControlType::None;
    QString ControlLabel;           // placeholders already replaced
    bool KeinLabelLeft = false;     // the database held no LabelLeft
    QString Variable;               // field key; an instance's copy carries the suffix
    QString Bezeichnung;            // control name; an instance's copy carries the suffix
    std::int16_t ValidationType = 0;
    std::int16_t SignCheck = 0;
    vb::Variant Vorgabe;            // "", "1", "0" or the text with "{SJ}" replaced
    std::int16_t MaxLength = 0;
    vb::Variant Min;
    vb::Variant Max;
    std::int16_t Combo = 0;         // number of the combo list
    bool NurWerteAusListe = false;
    QString FieldName;
    QString BubbleHelp;             // placeholders replaced, broken into lines
    std::int16_t LabelLeft = 0;
    std::int16_t CLeft = 0;
    std::int16_t CTop = 0;
    std::int16_t CWidth = 0;
    std::int16_t CHeight = 0;
    std::int16_t TabIndex = 0;
    bool EVisible = false;
    bool LVisible = false;
    bool Waehrung = false;
    bool GlobalVar = false;
    std::int32_t HELPNRC = 0;
    std::int32_t BubbleSize = 0;
    QString Container;              // Bezeichnung of the frame; an instance's copy carries the suffix
    std::int16_t ContainerX = 0;
    std::int16_t ContainerY = 0;
    std::int16_t ControlIndex = 0;  // run time: element of the main window's array showing the row
    bool WertFormel = false;
    QString WriteTextToField;
    QString LabelControl;           // run time: name of the array holding the row's caption

    friend bool operator==(const MaskenControl&, const MaskenControl&) = default;
};

struct BaumKnoten {
    QString Name;                   // mask key; an instance's is Name + "|" + number
    QString Caption;
    QString Grafik;                 // icon letter "a", "e" or "u"
    bool Multiple = false;
    QString MultipleCountVariable;
    std::int16_t MultipleMax = 0;
    QString MultipleCountCaption;
    std::int32_t HelpNr = 0;
    bool Visible = false;
    bool Lohnsteuer = false;
    // The mask's controls in load order, followed by one empty spare entry (ControlType 0).
    std::vector<MaskenControl> Controls{MaskenControl{}};
    QString Parent;                 // empty for a top-level mask
    std::int16_t Level = 0;
    std::int16_t Reihenfolge = 0;
    bool KindofMultipe = false;
    bool MultipleMultiple = false;
    bool WasSeen = false;           // run time: a value of the mask was changed

    // The controls without the spare entry.
    int ControlCount() const { return static_cast<int>(Controls.size()) - 1; }

    friend bool operator==(const BaumKnoten&, const BaumKnoten&) = default;
};

struct ComboEintrag {
    std::int16_t ID = 0;            // number of the list
    std::int16_t ItemData = 0;      // order within the list
    QString Text;
    QString Text1;

    friend bool operator==(const ComboEintrag&, const ComboEintrag&) = default;
};

struct ComboBezeichnungEintrag {
    std::int16_t NR = 0;
    QString Bezeichnung;

    friend bool operator==(const ComboBezeichnungEintrag&, const ComboBezeichnungEintrag&) = default;
};
