#include "modRtfPrint.h"

#include "modPrinter.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>
#include <QTextEdit>
#include <memory>

namespace modRtfPrint {

namespace {

// The paper's size in twips, from its exact size (points are rounded to whole ones: A4 would
// lose 6 twips).
QSize PapierTwips(const QPageLayout& layout)
{
    const QRectF voll = layout.fullRect(QPageLayout::Millimeter);
    return QSize(qRound(voll.width() * 1440.0 / 25.4), qRound(voll.height() * 1440.0 / 25.4));
}

}  // namespace

int Zeilenbreite(int pageWidth, int leftMargin, int rightMargin)
{
    return pageWidth - leftMargin - rightMargin;
}

int SetRtfTargetPrinter(QTextEdit& rtf, int leftMargin, int rightMargin)
{
    const int breite = Zeilenbreite(PapierTwips(modPrinter::Printer().pageLayout()).width(), leftMargin, rightMargin);
    // The text area counts pixels of 15 twips; the print lays the text out at the same number of
    // pixels, so both break their lines alike.
    rtf.setLineWrapMode(QTextEdit::FixedPixelWidth);
    rtf.setLineWrapColumnOrWidth(qMax(1, breite / kTwipsProPixel));
    return breite;
}

int PrintRtf(const QTextDocument& text, QPagedPaintDevice& device, int leftMargin, int topMargin, int rightMargin,
             int bottomMargin)
{
    const QPageLayout layout = device.pageLayout();
    const QSize papier = PapierTwips(layout);
    const int breite = Zeilenbreite(papier.width(), leftMargin, rightMargin) / kTwipsProPixel;
    const int hoehe = (papier.height() - topMargin - bottomMargin) / kTwipsProPixel;
    if (breite <= 0 || hoehe <= 0)
        return -1;

    std::unique_ptr<QTextDocument> doc(text.clone());
    doc->setPageSize(QSizeF(breite, hoehe));
    const int seiten = qMax(1, doc->pageCount());

    QPainter painter;
    if (!painter.begin(&device))
        return -1;
    const double dpiX = device.logicalDpiX();
    const double dpiY = device.logicalDpiY();
    // The painter starts at the printable area; the margins count from the paper's edge.
    const QRect druckbar = layout.paintRectPixels(qRound(dpiX));
    const double links = leftMargin * dpiX / 1440.0 - druckbar.left();
    const double oben = topMargin * dpiY / 1440.0 - druckbar.top();
    const double faktorX = dpiX * kTwipsProPixel / 1440.0;
    const double faktorY = dpiY * kTwipsProPixel / 1440.0;
    for (int seite = 0; seite < seiten; ++seite) {
        if (seite > 0 && !device.newPage()) {
            painter.end();
            return -1;
        }
        painter.save();
        painter.translate(links, oben);
        painter.scale(faktorX, faktorY);
        const QRectF ausschnitt(0, seite * hoehe, breite, hoehe);
        painter.translate(0, -ausschnitt.top());
        painter.setClipRect(ausschnitt);
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.clip = ausschnitt;
        ctx.palette.setColor(QPalette::Text, Qt::black);
        doc->documentLayout()->draw(&painter, ctx);
        painter.restore();
    }
    return painter.end() ? seiten : -1;
}

int PrintRtf(QTextEdit& rtf, int leftMargin, int topMargin, int rightMargin, int bottomMargin)
{
    return PrintRtf(*rtf.document(), modPrinter::Printer(), leftMargin, topMargin, rightMargin, bottomMargin);
}

}  // namespace modRtfPrint
