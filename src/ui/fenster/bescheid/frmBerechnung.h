#pragma once
// The window "Steuerberechnung": shows the assessment notice (ActiveReport1) page by page, with
// a toolbar for printing, zoom and paging, "Export" to a PDF file and "Schließen" back to the
// input. Each window builds its own notice from the engine when it is created; a later run of
// the engine shows only in a new window.

#include "NoticeReport.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QScrollArea;
class QToolBar;
class QVBoxLayout;

namespace byname {
class ByNameObject;
}

class frmBerechnung : public QDialog {
    Q_OBJECT
public:
    // 4000 twips at 15 twips per pixel.
    static constexpr int kMindestPixel = 267;
    // The tools of the toolbar, numbered as the notice's viewer always numbered them.
    enum Tool {
        ToolDrucken = 2,
        ToolVerkleinern = 4,
        ToolVergroessern = 5,
        ToolZoom = 6,
        ToolVorherige = 8,
        ToolNaechste = 9,
        ToolSeite = 10,
        ToolZurueck = 12,
        ToolWeiter = 13,
        ToolExport = 14,
        ToolSchliessen = 15,
        kToolAnzahl = 16
    };

    explicit frmBerechnung(byname::ByNameObject* berechnung, QWidget* parent = nullptr);
    ~frmBerechnung() override;

    // Writes the shown notice as a PDF file of that name, without a dialog. False when the
    // file could not be written.
    bool makePDF(const QString& v_strFilename);
    // Why the last makePDF failed, in German ("" after success).
    const QString& LetzterFehler() const { return letzterFehler_; }
    // Where the export starts: created where it can be written.
    static QString ExportOrdner();
    // The print dialog, then the notice on the chosen printer (also for a hidden window).
    void Drucken();

    // The main window's tree: the key of its selected node ("" for none) and its node
    // selection. When the window closes over a receipts mask, that mask is built anew.
    void SetzeHauptbaum(std::function<QString()> selectedKey, std::function<void()> nodeClick);

    QAction* Tool(int index) const;
    const ActiveReport1& Report() const { return *report_; }
    double Zoom() const { return zoom_; }

Q_SIGNALS:
    // The notice is loaded and shown.
    void doneLoading();

public Q_SLOTS:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ToolClick(QAction* tool);
    void exportPDF(const QString& startFolder);
    void SeiteZeigen(int seite);
    void ZoomSetzen(double zoom);
    void SeitenAufbauen();
    void Aufraeumen();

    std::unique_ptr<ActiveReport1> report_;
    std::vector<QAction*> tools_;
    QToolBar* toolbar_ = nullptr;
    QComboBox* zoomBox_ = nullptr;
    QLabel* seitenAnzeige_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* seitenFlaeche_ = nullptr;
    QVBoxLayout* seitenLayout_ = nullptr;
    std::vector<QLabel*> seitenBilder_;
    std::function<QString()> selectedKey_;
    std::function<void()> nodeClick_;
    int seite_ = 0;
    double zoom_ = 1.0;
    // The normal pointer while the window is open: restored by whichever comes first, closing
    // or destruction, also when building the window fails halfway.
    class NormalerZeiger {
    public:
        void Setzen();
        void Zuruecksetzen();
        ~NormalerZeiger() { Zuruecksetzen(); }
    private:
        bool gesetzt_ = false;
    };
    NormalerZeiger zeiger_;
    QString letzterFehler_;
    bool geladenGemeldet_ = false;
    bool aufgeraeumt_ = false;
};
