/*
 * Collects the AS31 transfer entries and writes each one as its own ERKLAERUNG element under the
 * header from Kopf. AddErklaerungen checks the receiving office, the tax number and the amount,
 * reports findings under the entry's label, and stores the entry even when checks fail.
 * GetErklaerungen reads an entry back by its 1-based index. check adds the header checks and
 * requires at least one entry, and Dokument then turns the stored entries into the document in the
 * order they were added.
 */
#include "clsAS31XML.h"

#include "CheckDigits.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}  // namespace

void clsAS31XML::AddErklaerungen(const QString& strSATZNR, const QString& strFA_ZU, const QString& strSTNR_ZU,
                                 const QString& strBETRAG_UEB)
{
    // The slot is appended before the label is built so that the label counts this entry: with two
    // entries stored, this one is "Übertragung 3". The slot is filled at the end of the method.
    eintraege_.emplace_back();
    const QString n = QStringLiteral("Übertragung ") + QString::number(eintraege_.size());
    Eintrag e;
    e.SATZNR = strSATZNR;

    // The receiving account takes the steps of the taxpayer's, but reports on the entry and
    // leaves the writer's own flags alone.
    auto melde = [&](const QString& ende, const QString& text) { Ablehnen(n + ende, text + kCrLf); };
    const FaStNrPruefung p = PruefeFaStNr(strFA_ZU, strSTNR_ZU);
    if (p.finanzamt)
        melde(QStringLiteral(": Finanzamt"), xmlexport::kFehlerFinanzamt);
    if (p.steuernummer)
        melde(QStringLiteral(": Steuernummer"), xmlexport::kFehlerSteuernummer);
    if (!p.widerspruch.isEmpty())
        melde(QStringLiteral(": Steuernummer"), p.widerspruch);
    if (p.Gut()) {
        // The office and number are checked against each other only when every single check
        // passed. If that fails, FASTNR_ZU stays empty while the entry is still stored.
        if (modPlausible::CheckSteuernummer(p.fa.toLong(), p.stNr))
            e.FASTNR_ZU = p.fa + p.stNr;
        else
            melde(QStringLiteral(": Finanzamt und Steuernummer"), xmlexport::kFehlerFaStNr);
    }

    // The amount goes through the writer's own amount check, with a message ready for an empty
    // value.
    e.BETRAG_UEB = PruefeBetrag(strBETRAG_UEB, n + QStringLiteral(": Betrag"),
                                QStringLiteral("Der Betrag für eine gewählte Übertragung darf nicht leer sein."));
    eintraege_.back() = e;
}

void clsAS31XML::GetErklaerungen(long lngIndex, QString& rstrSATZNR, QString& rstrFASTNR_ZU, QString& rstrBETRAG_UEB) const
{
    // The index is 1-based. Out of range, the output strings keep whatever they held.
    if (lngIndex < 1 || lngIndex > AnzahlErklaerungen())
        return;
    const Eintrag& e = eintraege_[static_cast<std::size_t>(lngIndex - 1)];
    rstrSATZNR = e.SATZNR;
    rstrFASTNR_ZU = e.FASTNR_ZU;
    rstrBETRAG_UEB = e.BETRAG_UEB;
}

void clsAS31XML::check()
{
    CheckKopfdaten();
    KeylistenAlsFehler();
    if (eintraege_.empty())
        AddToMsgList(QStringLiteral("Übertragung"), QStringLiteral("Es wurde kein Eintrag erfasst."), 1);
}

xmlschreiber::Element clsAS31XML::Dokument() const
{
    xmlschreiber::Element wurzel = Kopf();
    for (const Eintrag& e : eintraege_) {
        xmlschreiber::Element& erklaerung = wurzel.Kind(QStringLiteral("ERKLAERUNG"));
        erklaerung.Attribut(xmlschreiber::kXmlArt, QStringLiteral("UEB"));
        xmlschreiber::Element& allgemein = erklaerung.Kind(QStringLiteral("ALLGEMEINE_DATEN"));
        allgemein.Kind(QStringLiteral("SATZNR"), e.SATZNR);
        allgemein.Kind(QStringLiteral("ANBRINGEN"), QStringLiteral("UEB"));
        // Every declaration repeats the writer's own FASTNR(), beside the entry's receiving
        // account.
        allgemein.Kind(QStringLiteral("FASTNR"), FASTNR());
        allgemein.Kind(QStringLiteral("FASTNR_ZU"), e.FASTNR_ZU);
        allgemein.Kind(QStringLiteral("KUNDENINFO"));
        erklaerung.Kind(QStringLiteral("UEBERTRAGENDER_BETRAG"))
            .Kind(QStringLiteral("BETRAG_UEB"), e.BETRAG_UEB, xmlschreiber::kXmlTypBetrag);
    }
    return wurzel;
}
