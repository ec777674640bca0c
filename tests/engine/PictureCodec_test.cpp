#include "BuiltInLevels.h"
#include "ColourCodes.h"
#include "PictureCodec.h"

#include <QBuffer>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The conversions checked against the formulas, computed independently in
// floating point, for every (colour, alpha) pair.
TEST(PictureCodec, PremultipliesToTheNearestIntegerForAllPairs)
{
    for (unsigned a = 0; a < 256; ++a)
        for (unsigned c = 0; c < 256; ++c) {
            const unsigned expected = a == 0 ? 0 : unsigned(std::lround(c * a / 255.0L));
            const TColour game = ToGameValue(MakeColour(a, c, c, c));
            ASSERT_EQ(RedOf(game), expected) << "c=" << c << " a=" << a;
            ASSERT_EQ(BlueOf(game), expected);
        }
}

TEST(PictureCodec, UnpremultipliesByTheFixedPointFormulaForAllPairs)
{
    for (unsigned a = 1; a < 256; ++a) {
        const unsigned long long k = (255ull << 16) / a;
        for (unsigned c = 0; c <= a; ++c) {
            const unsigned expected = unsigned(std::floor(static_cast<long double>(c) * k / 65536.0L));
            const TColour file = ToFileColour(MakeColour(a, c, 0, c));
            ASSERT_EQ(RedOf(file), expected) << "c=" << c << " a=" << a;
            ASSERT_EQ(AlphaOf(file), a);
        }
    }
    EXPECT_EQ(ToFileColour(0x00123456), 0x00000000u);
}

TEST(PictureCodec, CodeTableRoundTrips)
{
    for (const TCodeEntry& entry : CodeTable) {
        EXPECT_EQ(ToGameValue(entry.FileColour), entry.GameValue) << entry.Sticker;
        EXPECT_EQ(ToFileColour(entry.GameValue), entry.FileColour) << entry.Sticker;
    }
    EXPECT_EQ(ToFileColour(PipeCode), 0x29FEFEFEu);
    // Truncation would make MinusGray read as PlusGray.
    EXPECT_NE(ToGameValue(0xE64C4C4C), PlusGrayCode);
    for (const TStageColour& stage : StageColours)
        EXPECT_EQ(ToFileColour(stage.Value), stage.Value);
}

// A straight-alpha RGBA file with every code-table colour, stage colours,
// a fringe, and an alpha-0 pixel with colour in it.
QImage SampleFilePicture()
{
    QImage file(40, 3, QImage::Format_ARGB32);
    file.fill(0);
    int x = 0;
    for (const TCodeEntry& entry : CodeTable)
        file.setPixel(x++, 0, entry.FileColour);
    for (const TStageColour& stage : StageColours)
        file.setPixel(x++, 0, stage.Value);
    file.setPixel(0, 1, 0x40FF33CB);
    file.setPixel(1, 1, 0x00FFFFFF);
    file.setPixel(2, 1, 0xFFFF32CC);
    return file;
}

TEST(PictureCodec, SaveAndLoadKeepEveryGameValue)
{
    QTemporaryDir dir;
    const QImage game = ToGamePicture(SampleFilePicture());
    const QString path = dir.filePath("level.png");
    ASSERT_EQ(SaveLevelPicture(game, path), QString());
    const TPictureResult loaded = LoadLevelPicture(path);
    ASSERT_TRUE(loaded.Ok()) << loaded.Error.toStdString();
    ASSERT_EQ(loaded.Picture.size(), game.size());
    for (int y = 0; y < game.height(); ++y)
        for (int x = 0; x < game.width(); ++x)
            ASSERT_EQ(loaded.Picture.pixel(x, y), game.pixel(x, y)) << x << "," << y;
    EXPECT_EQ(loaded.Picture.pixel(0, 1), 0x40400D33u);
    EXPECT_EQ(loaded.Picture.pixel(1, 1), 0u);
    // What the file holds is straight colour: Pipe stored as 0x29FEFEFE.
    QImage stored(path);
    EXPECT_EQ(stored.convertToFormat(QImage::Format_ARGB32).pixel(23, 0), 0x29FEFEFEu);
}

// Every game value there can be: all (alpha, channel) pairs with the
// channel at most the alpha, one pixel each, in each of the three channels.
QImage EveryGameValue()
{
    QImage game(256, 256, QImage::Format_ARGB32_Premultiplied);
    for (unsigned a = 0; a < 256; ++a)
        for (unsigned c = 0; c < 256; ++c)
            game.setPixel(int(c), int(a), a == 0 || c > a ? 0u : MakeColour(a, c, a - c, c / 2));
    return game;
}

// What a save writes opens to the very values that were saved, so saving
// and opening again and again changes nothing.
TEST(PictureCodec, OpeningWhatWasSavedGivesBackEveryGameValue)
{
    const QImage game = EveryGameValue();
    const TPictureResult opened = DecodeLevelPicture(EncodeLevelPicture(game));
    ASSERT_TRUE(opened.Ok()) << opened.Error.toStdString();
    int changed = 0;
    for (int y = 0; y < game.height(); ++y)
        for (int x = 0; x < game.width(); ++x)
            changed += opened.Picture.pixel(x, y) != game.pixel(x, y);
    EXPECT_EQ(changed, 0);
}

// Where the format's formula already gives a file colour that opens to the
// same value, that colour is what the file holds; markers, Pipe included,
// are stored as the code table has them.
TEST(PictureCodec, SaveKeepsTheFormulasFileColourWhereverItOpensBack)
{
    const QImage game = EveryGameValue();
    const QImage file = QImage::fromData(EncodeLevelPicture(game)).convertToFormat(QImage::Format_ARGB32);
    int kept = 0;
    for (int y = 0; y < game.height(); ++y)
        for (int x = 0; x < game.width(); ++x) {
            const TColour value = game.pixel(x, y);
            const TColour formula = ToFileColour(value);
            if (ToGameValue(formula) == value) {
                ASSERT_EQ(file.pixel(x, y), formula) << x << "," << y;
                ++kept;
            }
        }
    EXPECT_GT(kept, 256 * 256 / 2);

    QImage markers(int(CodeTable.size()), 1, QImage::Format_ARGB32_Premultiplied);
    for (std::size_t i = 0; i < CodeTable.size(); ++i)
        markers.setPixel(int(i), 0, CodeTable[i].GameValue);
    const QImage stored = QImage::fromData(EncodeLevelPicture(markers)).convertToFormat(QImage::Format_ARGB32);
    for (std::size_t i = 0; i < CodeTable.size(); ++i)
        EXPECT_EQ(stored.pixel(int(i), 0), CodeTable[i].FileColour) << CodeTable[i].Sticker;
}

TEST(PictureCodec, SaveOpenSaveIsByteIdenticalOnEveryBuiltInLevel)
{
    for (int n = 1; n <= BuiltInLevelCount; ++n) {
        const TPictureResult level = LoadLevelPicture(BuiltInLevelResource(n));
        ASSERT_TRUE(level.Ok()) << n;
        const QByteArray saved = EncodeLevelPicture(level.Picture);
        const QByteArray again = EncodeLevelPicture(DecodeLevelPicture(saved).Picture);
        EXPECT_TRUE(saved == again) << "level " << n;
    }
}

struct TTitleCase {
    const char* Name;
    QString Title;
    QByteArray Chunk;  // the chunk's type and start as written
};

class Titles : public ::testing::TestWithParam<TTitleCase> {};

// The title goes into a text chunk of the PNG itself, where other programs
// keep it, and comes back on opening; a save, open and save keeps it too.
TEST_P(Titles, AreKeptInATextChunkOfTheFile)
{
    const TTitleCase& c = GetParam();
    const QImage game = ToGamePicture(SampleFilePicture());
    const QByteArray saved = EncodeLevelPicture(game, c.Title);
    EXPECT_TRUE(saved.contains(c.Chunk)) << c.Name;
    const TPictureResult opened = DecodeLevelPicture(saved);
    ASSERT_TRUE(opened.Ok()) << opened.Error.toStdString();
    EXPECT_EQ(opened.Title, c.Title);
    EXPECT_EQ(opened.Picture, game);
    EXPECT_TRUE(EncodeLevelPicture(opened.Picture, opened.Title) == saved);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Titles,
    ::testing::Values(TTitleCase{"Plain", QStringLiteral("The Long Climb"), QByteArray("tEXtTitle\0The Long", 18)},
                      TTitleCase{"Latin1", QStringLiteral("Château"), QByteArray("tEXtTitle\0Ch\xE2teau", 17)},
                      TTitleCase{"Wider", QStringLiteral("Zumbrel → crown ✓"),
                                 QByteArray("iTXtTitle\0\0\0\0\0Zumbrel \xE2\x86\x92", 24)}),
    [](const auto& info) { return info.param.Name; });

TEST(PictureCodec, APictureWithoutATitleHasNone)
{
    const QByteArray saved = EncodeLevelPicture(ToGamePicture(SampleFilePicture()));
    EXPECT_FALSE(saved.contains("tEXt"));
    EXPECT_TRUE(DecodeLevelPicture(saved).Title.isEmpty());
}

QByteArray PngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.write(image);
    return bytes;
}

TEST(PictureCodec, BytesAfterTheEndChunkAreIgnored)
{
    QByteArray bytes = PngBytes(SampleFilePicture());
    bytes.append(QByteArray(5274, '\x7f'));
    const TPictureResult loaded = DecodeLevelPicture(bytes);
    ASSERT_TRUE(loaded.Ok());
    EXPECT_EQ(loaded.Picture.pixel(0, 0), GunCode);
}

// Grey, palette and 16-bit kinds are widened to straight RGBA first.
TEST(PictureCodec, OtherPngKindsAreConverted)
{
    QImage grey(4, 4, QImage::Format_Grayscale8);
    grey.fill(0x66);
    TPictureResult loaded = DecodeLevelPicture(PngBytes(grey));
    ASSERT_TRUE(loaded.Ok());
    EXPECT_EQ(loaded.Picture.pixel(1, 1), GrayStage);

    QImage wide(4, 4, QImage::Format_RGBA64);
    wide.fill(QColor::fromRgba(0xE62D2D2D));
    loaded = DecodeLevelPicture(PngBytes(wide));
    ASSERT_TRUE(loaded.Ok());
    EXPECT_EQ(loaded.Picture.pixel(2, 2), GunCode);

    QImage palette(3, 1, QImage::Format_Indexed8);
    palette.setColorTable({0xE62D2D2D, 0x29FEFEFE, 0x00FFFFFF});
    for (int x = 0; x < 3; ++x)
        palette.setPixel(x, 0, uint(x));
    loaded = DecodeLevelPicture(PngBytes(palette));
    ASSERT_TRUE(loaded.Ok());
    EXPECT_EQ(loaded.Picture.pixel(0, 0), GunCode);
    EXPECT_EQ(loaded.Picture.pixel(1, 0), PipeCode);
    EXPECT_EQ(loaded.Picture.pixel(2, 0), 0u);
}

TEST(PictureCodec, RefusesWhatIsNotAPicture)
{
    EXPECT_FALSE(DecodeLevelPicture(QByteArray("not a picture at all")).Ok());
    EXPECT_FALSE(DecodeLevelPicture(PngBytes(SampleFilePicture()).left(60)).Ok());
    const TPictureResult missing = LoadLevelPicture("/nonexistent/level.png");
    EXPECT_FALSE(missing.Ok());
    EXPECT_TRUE(missing.Error.contains("level.png"));
}

TEST(PictureCodec, RefusesPicturesLargerThanTheLimit)
{
    QImage big(MaxPictureSide + 1, 2, QImage::Format_ARGB32);
    big.fill(0);
    EXPECT_FALSE(DecodeLevelPicture(PngBytes(big)).Ok());
}

TEST(PictureCodec, SaveFailureIsReported)
{
    const QString error = SaveLevelPicture(QImage(4, 4, QImage::Format_ARGB32_Premultiplied), "/nonexistent/dir/x.png");
    EXPECT_TRUE(error.contains("x.png"));
}

}  // namespace
