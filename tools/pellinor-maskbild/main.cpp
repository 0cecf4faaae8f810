// pellinor-maskbild: builds the mask of a node key offscreen, as the program shows it, after
// storing the given values by field, and prints one line per element of the mask area:
//
//   pellinor-maskbild KEY [Feld=Wert …] [--png FILE] [--fenster FILE]
//
// A field of an instance is written with its numbers ("NameKind|2=Anna"); the instances the
// key and the fields need are made as the add command makes them. --png writes the mask area
// as a picture (offscreen, no display needed); --fenster the whole window as a screen shows it,
// on the display. The program folder is PELLINOR_PROGRAM_DIR when set, else the build's.
//
// Exit status: 0 built, 1 a value could not be stored or the key has no mask, 2 wrong call.

#include "Befehlszeile.h"
#include "ControlArray.h"
#include "FieldInput.h"
#include "InstanceAdd.h"
#include "MaskBereich.h"
#include "MaskData.h"
#include "MaskKeys.h"
#include "MaskPic.h"
#include "MaskTree.h"
#include "Prompt.h"
#include "StartUp.h"
#include "TreeNodes.h"
#include "VbError.h"
#include "frmApplication.h"
#include "modDaten.h"
#include "modMain.h"
#include "modMaskeFenster.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTreeView>
#include <QTextStream>

namespace {

// "NameKind|2|1" → "NameKind", {2, 1}; false when a number is not one.
bool ZerlegeFeld(const QString& text, QString& feld, QList<int>& nummern)
{
    const QStringList teile = text.split(QLatin1Char('|'));
    feld = teile.first().trimmed();
    for (int i = 1; i < teile.size(); ++i) {
        bool ok = false;
        const int n = teile[i].trimmed().toInt(&ok);
        if (!ok || n < 1)
            return false;
        nummern.append(n);
    }
    return !feld.isEmpty();
}

QString Zustand(const QWidget* w)
{
    QStringList z;
    z << (w->isVisibleTo(w->window()) && !w->isHidden() ? QStringLiteral("sichtbar") : QStringLiteral("verborgen"));
    z << (w->isEnabled() ? QStringLiteral("aktiv") : QStringLiteral("inaktiv"));
    if (maskui::IstGesperrt(w))
        z << QStringLiteral("gesperrt");
    return z.join(QLatin1Char('/'));
}

QString Inhalt(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return QStringLiteral("\"%1\"").arg(e->text());
    if (auto* c = qobject_cast<const QCheckBox*>(w))
        return QStringLiteral("%1 \"%2\"").arg(c->isChecked() ? QStringLiteral("[x]") : QStringLiteral("[ ]"), c->text());
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return QStringLiteral("\"%1\"").arg(c->currentText());
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return QStringLiteral("\"%1\"").arg(g->title());
    if (auto* l = qobject_cast<const QLabel*>(w))
        return QStringLiteral("\"%1\"").arg(QString(l->text()).replace(QLatin1Char('\n'), QStringLiteral("\\n")));
    return QString();
}

template <class T>
void Drucke(QTextStream& out, const MaskPic& pic, const maskui::ControlArray<T>& array, int anzahl)
{
    for (int i = 0; i < anzahl; ++i) {
        const T* w = array[i];
        const QPoint p = w->mapTo(&pic, QPoint(0, 0));
        out << array.Name() << "(" << i << ") " << p.x() << " " << p.y() << " " << w->width() << " " << w->height()
            << " tag=\"" << maskui::Tag(w) << "\" " << Inhalt(w) << " " << Zustand(w) << "\n";
    }
}

werkzeug::Befehlszeile Befehlszeile()
{
    werkzeug::Befehlszeile zeile(
        QStringLiteral("pellinor-maskbild"),
        QStringLiteral("Aufruf: pellinor-maskbild SCHLÜSSEL [Feld=Wert …] [--png DATEI] [--fenster DATEI]\n"
                       "  Baut die Maske des Knotens SCHLÜSSEL (PersDaten, Kind|2) wie das Programm, nachdem die Werte\n"
                       "  gespeichert sind (\"NameKind|2=Anna\"), und zeigt eine Zeile je Element der Maskenfläche.\n"
                       "  --png DATEI      Bild der Maskenfläche\n"
                       "  --fenster DATEI  Bild des ganzen Fensters, wie der Bildschirm es zeigt (braucht eine Anzeige)\n"));
    zeile.Option(QStringLiteral("png")).Option(QStringLiteral("fenster"));
    return zeile;
}

// The instances the key needs, made as the add command makes them, and the node shown.
// The reason when the key names no mask, else "".
QString MacheKnoten(const QString& key, int& status)
{
    status = 2;
    QString maske;
    QList<int> nummern;
    if (!ZerlegeFeld(key, maske, nummern))
        return QStringLiteral("kein Maskenschlüssel: %1").arg(key);
    status = 1;
    try {
        if (!nummern.isEmpty())
            modMaske::EnsureInstance(maske, nummern);
        else if (!modDaten::MaskenBaum().Exists(key) && modMaske::ErmittleBKArrInd(key) >= 0 &&
                 !modMaske::IstMultipleVorlage(modMaske::ErmittleBKArrInd(key)))
            modMaske::MacheSichtbarKnoten(key);
    } catch (const vb::VbError& e) {
        return QStringLiteral("%1: %2").arg(key, e.description());
    }
    if (modMaske::ErmittleBKArrInd(key) < 0)
        return QStringLiteral("keine Maske %1").arg(key);
    return {};
}

// Stores "Feld=Wert" as a typed value. The reason when it cannot, else "" (status: 2 not an
// assignment, 1 refused).
QString Speichere(const QString& zuweisung, int& status)
{
    status = 2;
    const qsizetype gleich = zuweisung.indexOf(QLatin1Char('='));
    QString feld;
    QList<int> nummern;
    if (gleich < 1 || !ZerlegeFeld(zuweisung.left(gleich), feld, nummern))
        return QStringLiteral("kein Feld=Wert: %1").arg(zuweisung);
    status = 1;
    FieldInput::Target ziel;
    QString grund = FieldInput::Check(feld, nummern, zuweisung.mid(gleich + 1), ziel);
    if (grund.isEmpty())
        grund = FieldInput::Store(ziel, zuweisung.mid(gleich + 1));
    return grund.isEmpty() ? grund : QStringLiteral("%1: %2").arg(zuweisung, grund);
}

void DruckeElemente(QTextStream& out, const QString& key, frmApplication& fenster)
{
    MaskPic& pic = *fenster.Pic();
    const auto& akt = modDaten::AktMaske;
    out << "Maske " << key << " (" << fenster.Bereich()->lbl_Ueberschrift->text() << "), Fläche " << pic.width() << " x "
        << pic.height() << " px\n";
    Drucke(out, pic, pic.ATextbox, akt.AnzahlTextbox);
    Drucke(out, pic, pic.ATextboxLabel, akt.AnzahlTextbox);
    Drucke(out, pic, pic.ACheckbox, akt.AnzahlCheckbox);
    Drucke(out, pic, pic.AComboNurWerte, akt.AnzahlComboNurWerte);
    Drucke(out, pic, pic.AComboNurWerteLabel, akt.AnzahlComboNurWerte);
    Drucke(out, pic, pic.ACombo, akt.AnzahlCombo);
    Drucke(out, pic, pic.AComboLabel, akt.AnzahlCombo);
    Drucke(out, pic, pic.AInfolabel, akt.AnzahlInfolabel);
    Drucke(out, pic, pic.AFrame, akt.AnzahlFrame);
}

// The whole window as the screen shows it, once the window manager and the server have drawn it.
QPixmap Bildschirmbild(frmApplication& fenster)
{
    QElapsedTimer warten;
    warten.start();
    while (warten.elapsed() < 1500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QScreen* screen = fenster.screen();
    const QRect rahmen = fenster.frameGeometry();
    return screen != nullptr ? screen->grabWindow(0, rahmen.x(), rahmen.y(), rahmen.width(), rahmen.height()) : fenster.grab();
}

}  // namespace

int main(int argc, char** argv)
{
    werkzeug::Befehlszeile zeile = Befehlszeile();
    const auto schluesselFehlt = [&] { return zeile.Frei().isEmpty() ? QStringLiteral("SCHLÜSSEL fehlt") : QString(); };
    if (const auto status = zeile.Lies(argc, argv, schluesselFehlt))
        return *status;
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = zeile.Frei();
    if (!zeile.Hat(QStringLiteral("fenster")))
        werkzeug::OhneFenster();
    QApplication app(argc, argv);

    // Messages of the model go to standard error and take their default answer.
    prompt::Install(nullptr);
    modMain::SetProgramFolder(werkzeug::Programmordner(QStringLiteral(PELLINOR_DEFAULT_PROGRAM_DIR)));
    if (!modMain::StartModel())
        return 1;

    const QString key = args.first();
    int status = 0;
    if (const QString grund = MacheKnoten(key, status); !grund.isEmpty()) {
        err << "pellinor-maskbild: " << grund << "\n";
        return status;
    }
    for (int i = 1; i < args.size(); ++i) {
        if (const QString grund = Speichere(args[i], status); !grund.isEmpty()) {
            err << "pellinor-maskbild: " << grund << "\n";
            return status;
        }
    }

    frmApplication fenster;
    fenster.show();
    // The mask switch selects the node and builds its mask, as a click on the node does.
    fenster.trvTree_NodeClick(key);
    QCoreApplication::processEvents();
    DruckeElemente(out, key, fenster);

    const QString png = zeile.Wert(QStringLiteral("png"));
    if (!png.isEmpty() && !fenster.Pic()->grab().save(png)) {
        err << "pellinor-maskbild: kann " << png << " nicht schreiben\n";
        return 1;
    }
    const QString bild = zeile.Wert(QStringLiteral("fenster"));
    if (!bild.isEmpty() && !Bildschirmbild(fenster).save(bild)) {
        err << "pellinor-maskbild: kann " << bild << " nicht schreiben\n";
        return 1;
    }
    return 0;
}
