#pragma once
// The sample-letter window: one letter to the tax office, filled from its template with the
// client's data, to be edited, copied or printed. Nothing of it is saved.

#include <QDate>
#include <QDialog>
#include <QString>

class QAction;
class QMenuBar;
class QStatusBar;
class QTextEdit;
class QToolBar;

class frmMusterbrief : public QDialog {
    Q_OBJECT
public:
    explicit frmMusterbrief(QWidget* parent = nullptr);

    // Loads and fills the letter of kind index, sets the title from caption, warns when
    // useFA and personal or office data are missing, and shows the window modally until it is
    // closed.
    void Execute(const QString& index, const QString& caption, bool useFA = false);
    // Everything Execute does before it shows the window. False for a kind that is not one of
    // the letters (logged; nothing loaded).
    bool Laden(const QString& index, const QString& caption, bool useFA);

    // Opens the letter of a menu item of the main window; false when the item opens no letter.
    static bool AusMenue(const QString& menuItem, QWidget* parent);

    // The date "%#HEUTE%" gives; today when none was set.
    void SetHeute(const QDate& heute) { heute_ = heute; }

    QTextEdit* RTF1() const { return rtf_; }
    QToolBar* Toolbar1() const { return toolbar_; }
    QStatusBar* stbStatus() const { return status_; }
    QAction* Menu(const QString& name) const;

    void Mnu_Zwischenablage_Click();
    void Mnu_Drucken_Click();
    void Mnu_Exit_Click();
    void Mnu_Taschenrechner_Click();
    void Mnu_HilfeZurVoransicht_Click();
    void Mnu_Inhalt_Click();
    void Toolbar1_ButtonClick(const QString& key);

    // The help page of the letters.
    static constexpr int kHilfeMusterbriefe = 99002;
    // 4000 twips.
    static constexpr int kMindestPixel = 4000 / 15;

private:
    QAction* NeueAktion(QMenu* menu, const QString& name, const QString& text);

    QMenuBar* menuBar_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QTextEdit* rtf_ = nullptr;
    QStatusBar* status_ = nullptr;
    QDate heute_;
};
