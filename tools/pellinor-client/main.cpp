// pellinor-client: client files on the command line.
//
//   pellinor-client show FILE                  every table of the file, without Nr
//   pellinor-client fields FILE                the stored field values as pellinor-calc input
//   pellinor-client write IN OUT [--version N] a client built from IN, saved as OUT
//   pellinor-client copy IN OUT                IN opened as the program opens it, saved as OUT
//   pellinor-client import LEVEL IN OUT        the previous year's client file IN imported at
//                                              LEVEL (0 master data, 2 all data), saved as OUT
//   pellinor-client check FILE                 whether the file opens as a client file
//
// IN of write holds pellinor-calc's lines (Field=Value, Field|k=Value, Field|n|m=Value), and
//   BelegEin|k=Datum;Ust;Preis;BelegNr;Kategorie;Text
//   BelegAus|k=Datum;Ust;Privat;Preis;WertBetrieblich;BelegNr;Kategorie;Text
//   @AktuelleMaske=KEY
// for the receipts of business instance k and the selected node. With --version N the file
// carries Version.Haupt N; for an earlier year (N below 21) it is written as that year's edition
// wrote it, without the node "Ust". The tool writes no settings.
//
// Exit status: 0 done (and after --help); 1 the file was refused; 2 bad lines or a bad call; 4 the mask database
// cannot be loaded. Messages are German, on stderr.

#include "ClientTool.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return clienttool::Ausfuehren(app.arguments().mid(1), out, err);
}
