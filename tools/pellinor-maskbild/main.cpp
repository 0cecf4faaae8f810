// pellinor-maskbild: builds the mask of a node key offscreen, as the program shows it, after
// storing the given values by field, and prints one line per element of the mask area:
//
//   pellinor-maskbild KEY [Feld=Wert …] [--png FILE]
//
// A field of an instance is written with its numbers ("NameKind|2=Anna"); the instances the
// key and the fields need are made as the add command makes them. --png writes the mask area
// as a picture. The program folder is PELLINOR_PROGRAM_DIR when set, else the build's.
//
// Exit status: 0 built, 1 a value could not be stored or the key has no mask, 2 wrong call.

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
#include <QCommandLineParser>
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

}  // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Baut eine Maske wie das Programm und zeigt ihre Elemente."));
    parser.addHelpOption();
    const QCommandLineOption pngOption(QStringLiteral("png"), QStringLiteral("Bild der Maskenfläche."),
                                       QStringLiteral("datei"));
    parser.addOption(pngOption);
    const QCommandLineOption fensterOption(QStringLiteral("fenster"),
                                           QStringLiteral("Bild des ganzen Fensters, wie der Bildschirm es zeigt."),
                                           QStringLiteral("datei"));
    parser.addOption(fensterOption);
    parser.addPositionalArgument(QStringLiteral("schluessel"), QStringLiteral("Knoten der Maske (PersDaten, Kind|2)."));
    parser.addPositionalArgument(QStringLiteral("Feld=Wert"), QStringLiteral("Werte, die vorher gespeichert werden."),
                                 QStringLiteral("[Feld=Wert …]"));
    parser.process(app);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = parser.positionalArguments();
    if (args.isEmpty()) {
        err << parser.helpText();
        return 2;
    }

    // Messages of the model go to standard error and take their default answer.
    prompt::Install(nullptr);
    modMain::SetProgramFolder(qEnvironmentVariableIsSet("PELLINOR_PROGRAM_DIR")
                                  ? qEnvironmentVariable("PELLINOR_PROGRAM_DIR")
                                  : QStringLiteral(PELLINOR_DEFAULT_PROGRAM_DIR));
    if (!modMain::StartModel())
        return 1;

    const QString key = args.first();
    try {
        QString maske;
        QList<int> nummern;
        if (!ZerlegeFeld(key, maske, nummern)) {
            err << "pellinor-maskbild: kein Maskenschlüssel: " << key << "\n";
            return 2;
        }
        if (!nummern.isEmpty())
            modMaske::EnsureInstance(maske, nummern);
        else if (!modDaten::MaskenBaum().Exists(key) && modMaske::ErmittleBKArrInd(key) >= 0 &&
                 !modMaske::IstMultipleVorlage(modMaske::ErmittleBKArrInd(key)))
            modMaske::MacheSichtbarKnoten(key);
    } catch (const vb::VbError& e) {
        err << "pellinor-maskbild: " << key << ": " << e.description() << "\n";
        return 1;
    }
    if (modMaske::ErmittleBKArrInd(key) < 0) {
        err << "pellinor-maskbild: keine Maske " << key << "\n";
        return 1;
    }

    for (int i = 1; i < args.size(); ++i) {
        const qsizetype gleich = args[i].indexOf(QLatin1Char('='));
        QString feld;
        QList<int> nummern;
        if (gleich < 1 || !ZerlegeFeld(args[i].left(gleich), feld, nummern)) {
            err << "pellinor-maskbild: kein Feld=Wert: " << args[i] << "\n";
            return 2;
        }
        FieldInput::Target ziel;
        QString grund = FieldInput::Check(feld, nummern, args[i].mid(gleich + 1), ziel);
        if (grund.isEmpty())
            grund = FieldInput::Store(ziel, args[i].mid(gleich + 1));
        if (!grund.isEmpty()) {
            err << "pellinor-maskbild: " << args[i] << ": " << grund << "\n";
            return 1;
        }
    }

    frmApplication fenster;
    fenster.show();
    // The mask switch selects the node and builds its mask, as a click on the node does.
    fenster.trvTree_NodeClick(key);
    QCoreApplication::processEvents();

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

    if (parser.isSet(pngOption)) {
        const QString datei = parser.value(pngOption);
        if (!pic.grab().save(datei)) {
            err << "pellinor-maskbild: kann " << datei << " nicht schreiben\n";
            return 1;
        }
    }
    if (parser.isSet(fensterOption)) {
        // Give the window manager and the server time to draw the window.
        QElapsedTimer warten;
        warten.start();
        while (warten.elapsed() < 1500)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        const QString datei = parser.value(fensterOption);
        QScreen* screen = fenster.screen();
        const QPixmap bild = screen != nullptr ? screen->grabWindow(0, fenster.frameGeometry().x(), fenster.frameGeometry().y(),
                                                                   fenster.frameGeometry().width(),
                                                                   fenster.frameGeometry().height())
                                               : fenster.grab();
        if (!bild.save(datei)) {
            err << "pellinor-maskbild: kann " << datei << " nicht schreiben\n";
            return 1;
        }
    }
    return 0;
}
