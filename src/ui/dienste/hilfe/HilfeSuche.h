#pragma once
// The help's search and index over the pages of the help folder: a search finds the pages that
// hold every word asked for (letter case ignored) and lists them as links; the index lists every
// page by its title. The pages are read at each request: a folder the content update renewed is
// searched as it is now.

#include <QList>
#include <QString>

namespace hilfesuche {

struct Treffer {
    QString datei;  // the page's file name in the folder
    QString titel;  // its <title>, else its file name
};

// The words of a text as the search compares them: letters and digits, in lower case.
QStringList Woerter(const QString& text);

// The pages of ordner (*.htm, *.html) that hold every word of suchtext, by title.
QList<Treffer> Suchen(const QString& ordner, const QString& suchtext);

// The result page: the words asked for and the hits as links to the pages of ordner.
QString TrefferSeite(const QString& ordner, const QString& suchtext, const QList<Treffer>& treffer);

// The index page: every page of the folder by title, as links.
QString IndexSeite(const QString& ordner);

}  // namespace hilfesuche
