/*
 * Checks that translate gives back its source text unchanged when no translator is installed, and
 * a catalogue's text only when context and use both match. OneText stands in for a loaded
 * catalogue; the second test installs it in the application, asks once and removes it again.
 */
#include <QCoreApplication>
#include <QTest>
#include <QTranslator>
#include <string>

#include "toolkit/translate.h"

namespace {

// A catalogue of one text, in one context, for one use of it.
class OneText : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation, int) const override {
        const bool asked = QByteArray(context) == "frmDotrune" && QByteArray(sourceText) == "Green Won" &&
                           QByteArray(disambiguation) == QByteArray(expectedDisambiguation);
        // A null QString tells Qt that this catalogue has no entry, and the source text is then
        // used.
        return asked ? QStringLiteral("Grün hat gewonnen") : QString();
    }
    // The base class reports empty while no file is loaded, and installTranslator returns false
    // for an empty translator.
    bool isEmpty() const override { return false; }

    const char* expectedDisambiguation = nullptr;
};

}  // namespace

class TranslateTest : public QObject {
    Q_OBJECT

private slots:
    void withoutCatalogueTheSourceComesBackByteForByte_data();
    void withoutCatalogueTheSourceComesBackByteForByte();
    void catalogueAnswersOnlyItsOwnContextAndUse_data();
    void catalogueAnswersOnlyItsOwnContextAndUse();
};

void TranslateTest::withoutCatalogueTheSourceComesBackByteForByte_data() {
    QTest::addColumn<QByteArray>("source");
    QTest::newRow("ASCII") << QByteArray("Green Won");
    // In UTF-8 the é takes two bytes and the dash and the kana three each, so bytes read as
    // Latin-1 would come back longer.
    QTest::newRow("letters outside ASCII") << QByteArray("Caf\xC3\xA9 \xE2\x80\x93 \xE3\x81\x82");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("a placeholder") << QByteArray("%1 pieces");
}

void TranslateTest::withoutCatalogueTheSourceComesBackByteForByte() {
    QFETCH(QByteArray, source);
    QCOMPARE(QByteArray::fromStdString(toolkit::translate("frmDotrune", source.constData())), source);
}

void TranslateTest::catalogueAnswersOnlyItsOwnContextAndUse_data() {
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("disambiguation");
    QTest::addColumn<QByteArray>("shown");
    const QByteArray german("Gr\xC3\xBCn hat gewonnen");
    QTest::newRow("its context") << QByteArray("frmDotrune") << QByteArray() << german;
    QTest::newRow("another context") << QByteArray("Speech") << QByteArray() << QByteArray("Green Won");
    QTest::newRow("another use") << QByteArray("frmDotrune") << QByteArray("title") << QByteArray("Green Won");
}

void TranslateTest::catalogueAnswersOnlyItsOwnContextAndUse() {
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, disambiguation);
    QFETCH(QByteArray, shown);
    OneText catalogue;
    QVERIFY(QCoreApplication::installTranslator(&catalogue));
    // constData of a null QByteArray points to an empty string and is not null, so the null
    // pointer is passed on by hand.
    const std::string text = toolkit::translate(context.constData(), "Green Won",
                                                disambiguation.isNull() ? nullptr : disambiguation.constData());
    // Removed before the comparison, which returns from the test when it fails.
    QCoreApplication::removeTranslator(&catalogue);
    QCOMPARE(QByteArray::fromStdString(text), shown);
}

QTEST_GUILESS_MAIN(TranslateTest)
#include "tst_translate.moc"
