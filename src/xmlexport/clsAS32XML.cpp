/*
 * Collects AS32 refund entries and writes each one as its own ERKLAERUNG element. AddErklaerungen
 * derives the kind of refund from the country code and stores the name and amount. It stores only
 * the field group of the chosen payment way, reporting each missing required field under
 * "Empfänger n". check adds the header checks, requires at least one entry, and reports every
 * stored text the file cannot hold. Dokument picks the bank or the address block from whether an
 * IBAN was stored.
 */
#include "clsAS32XML.h"

#include "Werte.h"

QString clsAS32XML::ArtRueckzahlung(const QString& land)
{
    // The code is trimmed and upper-cased before comparing, so " at " and "ö" both count as
    // domestic, and a blank code matches the empty entry and gives "I". For example, "de" becomes
    // "DE" and gives "A".
    const QString l = land.trimmed().toUpper();
    static const QStringList inland = {QString(), QStringLiteral("A"), QStringLiteral("AT"), QStringLiteral("AUT"),
                                       QStringLiteral("Ö"), QStringLiteral("ÖST")};
    return inland.contains(l) ? QStringLiteral("I") : QStringLiteral("A");
}

void clsAS32XML::AddErklaerungen(const QString& strSATZNR, bool blnIsUnbar, const QString& strEMPFAENGER_NAMEE,
                                 const QString& strEMPFAENGER_BETRAG, const QString& strEMPFAENGER_LKZ,
                                 const QString& strEMPFAENGER_IBAN, const QString& strEMPFAENGER_BIC,
                                 const QString& strEMPFAENGER_BANK, const QString& strEMPFAENGER_ORT,
                                 const QString& strEMPFAENGER_PLZE, const QString& strEMPFAENGER_ADRE)
{
    // The slot is appended first so that the label numbers this entry, for example "Empfänger 1"
    // for the first one. The slot is overwritten with the finished entry at the end.
    eintraege_.emplace_back();
    const QString n = QStringLiteral("Empfänger ") + QString::number(eintraege_.size());
    Eintrag e;
    e.SATZNR = strSATZNR;
    // ART_RZ depends only on the country, not on blnIsUnbar.
    e.ART_RZ = ArtRueckzahlung(strEMPFAENGER_LKZ);
    // The country code is stored as given, untrimmed.
    e.LKZ = strEMPFAENGER_LKZ;
    // A missing value is reported on its field; only the amount marks the writer as failed.
    auto pflicht = [&](const QString& wert, QString& ziel, const char* ende, const QString& meldung) {
        if (wert.isEmpty())
            AddToMsgList(n + QLatin1String(ende), meldung, 1);
        else
            ziel = wert;
    };
    pflicht(strEMPFAENGER_NAMEE, e.NAMEE, ": Name",
            QStringLiteral("Der Name bzw. die Bezeichnung des Zahlungsempfängers ist anzugeben"));
    e.BETRAG = PruefeBetrag(strEMPFAENGER_BETRAG, n + QStringLiteral(": Betrag"),
                            QStringLiteral("Der Betrag für dem gewählten Empfänger darf nicht leer sein."));
    // Only the group of the chosen payment way is stored. Fields of the other group are dropped
    // even if filled, which is what lets Dokument choose the block from the IBAN alone.
    if (blnIsUnbar) {
        pflicht(strEMPFAENGER_IBAN, e.IBAN, ": IBAN", QStringLiteral("Der IBAN des Zahlungsempfängers ist anzugeben"));
        pflicht(strEMPFAENGER_BIC, e.BIC, ": BIC", QStringLiteral("Der BIC des Zahlungsempfängers ist anzugeben"));
        // The bank name is optional and stored without a check.
        e.BANK = strEMPFAENGER_BANK;
    } else {
        pflicht(strEMPFAENGER_ORT, e.ORT, ": Ort", QStringLiteral("Der Ort des Zahlungsempfängers ist anzugeben"));
        pflicht(strEMPFAENGER_PLZE, e.PLZE, ": PLZ", QStringLiteral("Die Postleitzahl des Zahlungsempfängers ist anzugeben"));
        pflicht(strEMPFAENGER_ADRE, e.ADRE, ": Adresse", QStringLiteral("Die Adresse des Zahlungsempfängers ist anzugeben"));
    }
    eintraege_.back() = e;
}

void clsAS32XML::GetErklaerungen(long lngIndex, QString& rstrSATZNR, QString& rstrART_RZ, QString& rstrEMPFAENGER_NAMEE,
                                 QString& rstrEMPFAENGER_BETRAG, QString& rstrEMPFAENGER_LKZ, QString& rstrEMPFAENGER_IBAN,
                                 QString& rstrEMPFAENGER_BIC, QString& rstrEMPFAENGER_BANK, QString& rstrEMPFAENGER_ORT,
                                 QString& rstrEMPFAENGER_PLZE, QString& rstrEMPFAENGER_ADRE) const
{
    // The index is 1-based. Out of range, every output string keeps its previous value.
    if (lngIndex < 1 || lngIndex > AnzahlErklaerungen())
        return;
    const Eintrag& e = eintraege_[static_cast<std::size_t>(lngIndex - 1)];
    rstrSATZNR = e.SATZNR;
    rstrART_RZ = e.ART_RZ;
    rstrEMPFAENGER_NAMEE = e.NAMEE;
    rstrEMPFAENGER_BETRAG = e.BETRAG;
    rstrEMPFAENGER_LKZ = e.LKZ;
    rstrEMPFAENGER_IBAN = e.IBAN;
    rstrEMPFAENGER_BIC = e.BIC;
    rstrEMPFAENGER_BANK = e.BANK;
    rstrEMPFAENGER_ORT = e.ORT;
    rstrEMPFAENGER_PLZE = e.PLZE;
    rstrEMPFAENGER_ADRE = e.ADRE;
}

void clsAS32XML::check()
{
    CheckKopfdaten();
    KeylistenAlsFehler();
    if (eintraege_.empty())
        AddToMsgList(QStringLiteral("Empfänger"), QStringLiteral("Es wurde kein Eintrag erfasst."), 1);
    // The texts go into the file as typed; one the file cannot hold is an error on its field.
    for (std::size_t i = 0; i < eintraege_.size(); ++i) {
        const Eintrag& e = eintraege_[i];
        const QString n = QStringLiteral("Empfänger ") + QString::number(i + 1);
        // These are the texts checked for characters, each paired with its label suffix. A new
        // text field in Eintrag needs a row here to be checked. SATZNR, ART_RZ and BETRAG are not
        // listed.
        const std::pair<const char*, const QString*> felder[] = {
            {": Name", &e.NAMEE}, {": Land", &e.LKZ}, {": IBAN", &e.IBAN}, {": BIC", &e.BIC}, {": Bank", &e.BANK},
            {": Ort", &e.ORT},   {": PLZ", &e.PLZE},  {": Adresse", &e.ADRE}};
        // Each failing field gets its own message, so one entry can produce several.
        for (const auto& [ende, wert] : felder)
            if (!xmlexport::XmlZeichenErlaubt(*wert))
                AddToMsgList(n + QLatin1String(ende), xmlexport::kMeldungZeichen, 1);
    }
}

xmlschreiber::Element clsAS32XML::Dokument() const
{
    xmlschreiber::Element wurzel = Kopf();
    for (const Eintrag& e : eintraege_) {
        xmlschreiber::Element& erklaerung = wurzel.Kind(QStringLiteral("ERKLAERUNG"));
        erklaerung.Attribut(xmlschreiber::kXmlArt, QStringLiteral("RZ"));
        xmlschreiber::Element& allgemein = erklaerung.Kind(QStringLiteral("ALLGEMEINE_DATEN"));
        allgemein.Kind(QStringLiteral("SATZNR"), e.SATZNR);
        allgemein.Kind(QStringLiteral("ANBRINGEN"), QStringLiteral("RZ"));
        allgemein.Kind(QStringLiteral("ART_RZ"), e.ART_RZ);
        allgemein.Kind(QStringLiteral("FASTNR"), FASTNR());
        allgemein.Kind(QStringLiteral("KUNDENINFO"));
        xmlschreiber::Element& empfaenger = erklaerung.Kind(QStringLiteral("EMPFAENGER"));
        empfaenger.Kind(QStringLiteral("NAMEE"), e.NAMEE);
        empfaenger.Kind(QStringLiteral("BETRAG"), e.BETRAG, xmlschreiber::kXmlTypBetrag);
        // The country element is written only for a foreign recipient. A domestic entry has no LKZ
        // element, even if a code was typed.
        if (e.ART_RZ == QLatin1String("A"))
            empfaenger.Kind(QStringLiteral("LKZ"), e.LKZ);
        // The payment follows the IBAN: a cashless entry without one is an error already.
        if (e.IBAN.isEmpty()) {
            // For an entry made as cashless with an empty IBAN, this block is written with empty
            // ORT, PLZE and ADRE, since AddErklaerungen stored only the bank fields.
            xmlschreiber::Element& bar = empfaenger.Kind(QStringLiteral("BAR"));
            bar.Kind(QStringLiteral("ORT"), e.ORT);
            bar.Kind(QStringLiteral("PLZE"), e.PLZE);
            bar.Kind(QStringLiteral("ADRE"), e.ADRE);
        } else {
            xmlschreiber::Element& unbar = empfaenger.Kind(QStringLiteral("UNBAR"));
            unbar.Kind(QStringLiteral("IBAN"), e.IBAN);
            unbar.Kind(QStringLiteral("BIC"), e.BIC);
            unbar.Kind(QStringLiteral("BANK"), e.BANK);
        }
    }
    return wurzel;
}
