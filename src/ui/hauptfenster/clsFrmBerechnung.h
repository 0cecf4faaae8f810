#pragma once
// One case of the batch test of the computation: shows the computation window of the open client,
// writes its notice as PDF into the run's result folder, compares it with the PDF stored beside
// the client file, and closes the window. Creating the object is the whole operation.

#include <QString>

class frmApplication;
class frmBerechnung;

class clsFrmBerechnung {
public:
    explicit clsFrmBerechnung(frmApplication& fenster);
    clsFrmBerechnung(const clsFrmBerechnung&) = delete;
    clsFrmBerechnung& operator=(const clsFrmBerechnung&) = delete;

    // The part of a path after its last folder separator ("\" or "/"); the whole text when it
    // has none.
    static QString GetFilenameFromPath(const QString& v_strPath);
    // True when both files hold the same bytes. A file that does not exist is not created and
    // compares unequal. Two PDF files are compared without their creation and change dates and
    // their document ids, which every writing of a PDF sets anew.
    static bool FileCompare(const QString& v_strFile1, const QString& v_strFile2);
    // The bytes of a PDF without the entries that differ with every writing.
    static QByteArray OhneSchreibdaten(const QByteArray& pdf);

private:
    void doneLoading();
    QString GetResultPdfFilename() const;

    frmApplication& fenster_;
    frmBerechnung* m_FrmBerechnung = nullptr;
};
