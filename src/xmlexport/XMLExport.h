#pragma once
// The export library: builds, checks and writes the portal's XML document of one return from
// element values, one document at a time. The drivers call it in this order: InitDll,
// SetSteuerlVertreter, AddValue for every element, CreateXMLFile, the log, and WriteXMLFile
// when the log is empty or the user wants the file despite it.
//
// The document: the root with INFO_DATEN, then ERKLAERUNG art=<form code> with SATZNR,
// ALLGEMEINE_DATEN and one element per sub-form instance (attribute "index"; for a sub-form the
// callers pass under several codes also "art", the code of its kind), its elements in table
// order, each once. A refused value is left out and leaves one log record of three lines
// (form code, element, message), each ended by LF.

#include "Elementtabellen.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class XMLExport {
public:
    // The format generation every caller passes to InitDll.
    static constexpr int kFormatjahrgang = 2013;

    // The schemas are read from "xmlexport" below the program folder.
    explicit XMLExport(QString programmOrdner = QString());

    // Starts a new document for the return FormCode, to be written to FileName. The tax year of
    // the document is the engine's.
    void InitDll(const QString& FileName, const QString& FormCode, int Year);
    void SetSteuerlVertreter(const QString& FA, const QString& StNr);
    void AddValue(const QString& ElementName, const QString& Value, const QString& SubFormCode, int Index);
    // Checks every value and builds the document from the valid ones; fills the log.
    void CreateXMLFile();
    qsizetype GetLogStringLength() const { return log_.size(); }
    QString GetLogString() const { return log_; }
    // Checks the document against the return's schema, then replaces the target file whole. On
    // failure the old file stays and `grund` says why.
    bool WriteXMLFile(QString& grund);

    // Keeps every call as one line ("AddValue(\"KZ000\", \"5.000,00\", \"U1\", 0)"), for the
    // developer tool that shows a run.
    void ZeichneAufrufeAuf(bool an) { aufzeichnen_ = an; }
    const QStringList& Aufrufe() const { return aufrufListe_; }

    // The document CreateXMLFile built.
    QByteArray Dokument() const { return dokument_; }
    QString Dateiname() const { return dateiname_; }

    // Whether the tables and the schema of a return are there; otherwise the missing or
    // broken file in `grund`.
    static bool Verfuegbar(const QString& programmOrdner, const QString& formCode, QString& grund);

    // The clock of the header's creation date and time (tests and the tool fix it).
    using Uhr = std::function<QDateTime()>;
    static void SetzeUhr(Uhr uhr);

private:
    struct Aufruf {
        QString element, wert, code;
        int index;
    };
    void Protokoll(const QString& code, const QString& element, const QString& meldung);
    // The main form's texts as the callers passed them (index 0, not empty), by element.
    QHash<QString, QString> Hauptformular() const;
    void PruefeVertreter(const QHash<QString, QString>& hauptformular, QString& identifikation);
    void PruefeFastnr(const QHash<QString, QString>& hauptformular, QString& fastnr);

    QString programmOrdner_;
    QString dateiname_;
    QString formCode_;
    int jahrgang_ = 0;
    bool vertreterGesetzt_ = false;
    QString vertreterFA_, vertreterStNr_;
    std::vector<Aufruf> aufrufe_;
    QString log_;
    QByteArray dokument_;
    bool aufzeichnen_ = false;
    QStringList aufrufListe_;
    void Zeichne(const QString& zeile)
    {
        if (aufzeichnen_)
            aufrufListe_.append(zeile);
    }
};

namespace xmlexport {
// The tax-office number and the seven-digit tax number of the submitter or the taxpayer, as the
// portal wants them: "FA" before the office is dropped, the number is read as users type it
// (an office in front of it must be the office given, else widerspruch holds the finding).
// Empty when something is wrong; office and number are judged each on its own, so that one
// round names every fault.
QString Identifikation(QString fa, const QString& stNr, bool& fehlerFA, bool& fehlerStNr, QString& widerspruch);
}  // namespace xmlexport
