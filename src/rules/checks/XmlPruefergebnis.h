#pragma once
// The validation messages of a writer of portal files, as the message window's export views read
// them. Every writer of the program's own (L1, AS30, AS31, AS32, U30, U31) keeps its messages by
// kind: Art 1 errors, 2 warnings, 3 notes. The export drivers create, fill and validate the writer
// in its slot before they show its messages.

#include <QString>
#include <cstdint>
#include <memory>

class XmlPruefergebnis {
public:
    virtual ~XmlPruefergebnis() = default;
    // The number of messages of a kind; 0 for a kind other than 1, 2 and 3.
    virtual std::int16_t GetMsgListCount(long Art) const = 0;
    // Field (box code) and text of message Number (from 1) of kind Art. Both stay as they are for
    // a number beyond the kind's count or an unknown kind.
    virtual void GetMsgListItems(QString& Field, QString& Message, std::int16_t Number, long Art) const = 0;
};

namespace modDaten {
// The writers of the last export of each form; empty while none was made.
extern std::unique_ptr<XmlPruefergebnis> L1XML;
extern std::unique_ptr<XmlPruefergebnis> AS30XML;
extern std::unique_ptr<XmlPruefergebnis> AS31XML;
extern std::unique_ptr<XmlPruefergebnis> AS32XML;
extern std::unique_ptr<XmlPruefergebnis> U30XML;
extern std::unique_ptr<XmlPruefergebnis> U31XML;
}  // namespace modDaten
