/*
 * Renders one PDF page to a PNG in a temporary folder and compares it in grey with a fixture
 * picture. The test fails when the differing share of inked pixels reaches 2%. When
 * VR_UPDATE_PRINT_REFERENCES is 1, the rendering replaces the reference.
 */
#include "tprinttesthelpers.h"

#include "tfixtures.h"
#include "tpdfpages.h"

#include <QFile>
#include <QTemporaryDir>

double differingPixels(const QImage &a, const QImage &b)
{
    // Equal sizes make a null b follow from a null a, and a null pair counts as entirely
    // different.
    if (a.size() != b.size() || a.isNull())
        return 1.0;
    const QImage ga = a.convertToFormat(QImage::Format_Grayscale8);
    const QImage gb = b.convertToFormat(QImage::Format_Grayscale8);
    qint64 differing = 0;
    qint64 ink = 0;
    for (int y = 0; y < ga.height(); ++y) {
        const uchar *la = ga.constScanLine(y);
        const uchar *lb = gb.constScanLine(y);
        for (int x = 0; x < ga.width(); ++x) {
            // Only pixels dark in either picture count, so blank margins cannot dilute the share.
            // For example, 15 differing pixels out of 1000 inked give 0.015, which passes.
            ink += (la[x] < 192 || lb[x] < 192) ? 1 : 0;
            differing += std::abs(int(la[x]) - int(lb[x])) > 64 ? 1 : 0;
        }
    }
    // Two blank pages have no ink and compare as equal.
    return ink == 0 ? 0.0 : double(differing) / double(ink);
}

void expectPageLooksLike(const QString &pdf, int page, const QString &referenceName, int dpi)
{
    QTemporaryDir dir;
    const QString rendered = dir.filePath(QStringLiteral("page.png"));
    ASSERT_TRUE(TPdfPages::renderPage(pdf, page, dpi, rendered));
    const QString reference = TFixtures::path(referenceName);
    if (qEnvironmentVariableIntValue("VR_UPDATE_PRINT_REFERENCES") == 1) {
        // The old file is removed first because QFile::copy does not overwrite an existing file.
        QFile::remove(reference);
        ASSERT_TRUE(QFile::copy(rendered, reference));
        return;
    }
    const QImage expected(reference);
    ASSERT_FALSE(expected.isNull()) << "no reference picture " << reference.toStdString();
    // Font versions and anti-aliasing move a few pixels; a missing line, column or band moves
    // far more.
    EXPECT_LT(differingPixels(QImage(rendered), expected), 0.02)
        << "page " << page << " differs from " << referenceName.toStdString();
}
