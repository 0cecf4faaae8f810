#pragma once
// The wizard's summary without its window: 18 frames of links (data/wizard/zusammenfassung.tsv),
// each link enabled while its topic holds data, and the tree nodes a click on it selects.

#include <QString>
#include <QStringList>
#include <vector>

namespace assistent {

struct ZfRahmen {
    QString name;
    QString titel;
    bool rechts = false;
    int oben = 0;     // twips at scroll value 0
    int hoehe = 0;
};

struct ZfLink {
    QString name;
    QString titel;
    QString rahmen;
    QStringList regel;   // the rule's words, split at the first blanks (a kind keeps its blanks)
    QStringList ziel;
    bool aktiviert = false;
};

class Zusammenfassung {
public:
    Zusammenfassung();

    const std::vector<ZfRahmen>& Rahmen() const { return rahmen_; }
    const std::vector<ZfLink>& Links() const { return links_; }
    const ZfLink& Link(const QString& name) const;

    // Sets every link from the client's data of the moment.
    void ZeigeZusammenfassung();
    // The keys of the tree nodes the link selects, in order; none for a disabled link.
    QStringList Ziele(const QString& link) const;
    // A frame's top in twips at the scroll value.
    static int Oben(const ZfRahmen& r, int scrollWert) { return r.oben - 100 * scrollWert; }

    static constexpr int kScrollMax = 67;

private:
    bool Regel(const QStringList& regel) const;

    std::vector<ZfRahmen> rahmen_;
    std::vector<ZfLink> links_;
};

}  // namespace assistent
