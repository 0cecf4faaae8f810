#pragma once
// Downloads one file over HTTPS block by block: asks the server for the size first (HEAD),
// streams the data into "<target>.part", reports progress and state, and puts the file in place
// only when it arrived whole (and, when the caller names them, with the size and SHA-256 it must
// have). Failures are raised as vb::VbError with the numbers and texts the callers know.

#include <QObject>
#include <QString>

class clDownload : public QObject {
    Q_OBJECT
public:
    // The numbers of the raised errors (vb::ErrInvalidCall for bad arguments).
    static constexpr int kGroesseUnbekannt = int(0x80049E38);
    static constexpr int kUnvollstaendig = int(0x80049E3A);
    static constexpr int kBeschaedigt = int(0x80049E3B);

    explicit clDownload(const QString& caDatei = QString(), QObject* parent = nullptr);

    // The size and SHA-256 the file must have; none (the default) checks only the announced size.
    void Erwarte(qint64 groesse, const QString& sha256);

    // Downloads v_strURL into v_strFilename with reads of v_lngBufferSize bytes (1 to 65536).
    // True when the file arrived whole, false when the caller cancelled; the target is then
    // untouched and no part file is left. Every failure is raised.
    bool DownloadFile_2(const QString& v_strURL, const QString& v_strFilename, int v_lngBufferSize = 0,
                        const QString& v_strUserAgent = QString());

    // The source named by a raised error: the program's title, ".clDownload.DownloadFile_2()".
    static QString Quelle();

Q_SIGNALS:
    // Percentage of the announced size written so far (above 100 when the server sends more).
    // A receiver that sets cancel stops the download.
    void ProgressChanged(double Progress, bool& Cancel);
    // 1 connecting, 2 transferring, 0 finished (after every call).
    void StateChanged(int State);

private:
    QString caDatei_;
    qint64 erwarteteGroesse_ = -1;
    QString erwarteterHash_;
};
