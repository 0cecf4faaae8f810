#pragma once
// The content of one official form, or of one instance of a repeated form: its boxes as an
// ordered list of box name and box text, and its explanation appendix as rich text.
//
// Box names match without regard to letter case; a box keeps the spelling of its first write
// and its place in the list. The readers (forms window, printing, exports) go through the list
// in the order of first writing, so the order is part of the content.

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

class QTextDocument;

class clsTaxFormSpecific {
public:
    clsTaxFormSpecific();
    ~clsTaxFormSpecific();
    clsTaxFormSpecific(const clsTaxFormSpecific&) = delete;
    clsTaxFormSpecific& operator=(const clsTaxFormSpecific&) = delete;

    // The form has an explanation appendix: the appendix line writer sets it, the forms window
    // offers the appendix page by it.
    bool UseAnhang = false;

    // Entry lngIndex (1..Count) as box name and box text; 0 gives "" for both. Outside 0..Count
    // raises 9 and leaves both unchanged.
    void GetByIndex(long lngIndex, QString& Key, QString& Value) const;
    // Sets the text of box Key: an existing box (letter case ignored) keeps its place and its
    // first spelling, a new one is appended.
    void AddKeyValue(const QString& Key, const QString& Value);
    // The text of box Key; "" when there is none (as for a box with an empty text).
    QString GetValueByKey(const QString& Key) const;
    // True when the box exists, with EntryIndex set to its number; EntryIndex is left alone
    // otherwise.
    bool KeyExists(const QString& Key, long& EntryIndex) const;
    int Count() const { return static_cast<int>(entries_.size()); }
    // Empties the boxes and the appendix, and drops the appendix flag with them: a form that
    // had appendix lines in an earlier build must not offer an empty appendix page.
    void Clear();

    // The appendix. Its units are those the appendix writer uses: sizes in points, indents and
    // tab stops in twips; the forms view and printing convert for their device. Created at the
    // first use, so that a form without appendix costs no document.
    QTextDocument& RTF();
    // Whether the appendix holds any text (without creating the document).
    bool HasRTFText() const;

    // The font the appendix documents start with, which the text measure also uses, so that the
    // screen and the printout show what was measured.
    static QString AnhangSchrift();

private:
    struct Entry {
        QString key;
        QString value;
    };
    int Find(const QString& key) const;   // 0-based, -1 when absent

    std::vector<Entry> entries_;
    // Upper-cased box name → position: the lookup of the list, kept beside it and changed only
    // with it.
    QHash<QString, int> index_;
    std::unique_ptr<QTextDocument> rtf_;
};
