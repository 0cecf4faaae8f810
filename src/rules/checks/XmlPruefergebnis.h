#pragma once
// The validation messages of a writer of portal files, as the message window's export views read
// them. Every writer of the program's own (L1, AS30, AS31, AS32, U30, U31) keeps its messages by
// kind: Art 1 errors, 2 warnings, 3 notes. An export driver creates, fills and validates its writer
// and hands it to the message window when it has messages.

#include <QString>
#include <cstdint>

class XmlPruefergebnis {
public:
    virtual ~XmlPruefergebnis() = default;
    // The number of messages of a kind; 0 for a kind other than 1, 2 and 3.
    virtual std::int16_t GetMsgListCount(long Art) const = 0;
    // Field (box code) and text of message Number (from 1) of kind Art. Both stay as they are for
    // a number beyond the kind's count or an unknown kind.
    virtual void GetMsgListItems(QString& Field, QString& Message, std::int16_t Number, long Art) const = 0;
};
