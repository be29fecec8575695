// The shared pieces of messages: a count's noun in its Polish form, outside
// text shown with nothing a terminal acts on, and arguments that are not
// UTF-8 kept byte for byte.
#include "platform/base/messagetext.h"

#include <QTest>

#include <limits>

using namespace platform;

class MessageTextTest : public QObject {
    Q_OBJECT
private slots:
    void pluralForms_data()
    {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QString>("text");
        // clang-format off
        const std::pair<qint64, const char*> cases[] = {
            {0, "0 tarcz"},     {1, "1 tarcza"},    {2, "2 tarcze"},    {3, "3 tarcze"},    {4, "4 tarcze"},
            {5, "5 tarcz"},     {11, "11 tarcz"},   {12, "12 tarcz"},   {13, "13 tarcz"},   {14, "14 tarcz"},
            {21, "21 tarcz"},   {22, "22 tarcze"},  {24, "24 tarcze"},  {25, "25 tarcz"},   {101, "101 tarcz"},
            {102, "102 tarcze"}, {111, "111 tarcz"}, {112, "112 tarcz"}, {114, "114 tarcz"}, {122, "122 tarcze"},
            {1000002, "1000002 tarcze"}, {-2, "-2 tarcze"}, {-1, "-1 tarcza"},
            {std::numeric_limits<qint64>::min(), "-9223372036854775808 tarcz"},
        };
        // clang-format on
        for (const auto& [n, text] : cases)
            QTest::newRow(text) << n << QString::fromUtf8(text);
    }
    void pluralForms()
    {
        QFETCH(qint64, n);
        QFETCH(QString, text);
        QCOMPARE(CountText(n, QStringLiteral("tarcza"), QStringLiteral("tarcze"), QStringLiteral("tarcz")), text);
    }

    void shownText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << QStringLiteral("moja tarcza.json") << QStringLiteral("moja tarcza.json");
        QTest::newRow("Polish and a symbol") << QStringLiteral("łódź ±0,1 😀") << QStringLiteral("łódź ±0,1 😀");
        QTest::newRow("escape and bell") << QStringLiteral("a\x1b[31mb\ac") << QStringLiteral("a\\x1b[31mb\\ac");
        QTest::newRow("named C0") << QStringLiteral("\b\t\n\v\f\r") << QStringLiteral("\\b\\t\\n\\v\\f\\r");
        QTest::newRow("nul and US") << QString(QChar(0)) + QChar(0x1F) << QStringLiteral("\\x00\\x1f");
        QTest::newRow("DEL") << QStringLiteral("x\x7fy") << QStringLiteral("x\\x7fy");
        QTest::newRow("C1 CSI") << QString(QChar(0x9B)) + QStringLiteral("2J") << QStringLiteral("\\u{9b}2J");
        QTest::newRow("C1 bounds") << QString(QChar(0x80)) + QChar(0x9F) + QChar(0xA0)
                                   << QStringLiteral("\\u{80}\\u{9f}") + QChar(0xA0);
        QTest::newRow("right-to-left override")
            << QString(QChar(0x202E)) + QStringLiteral("gnp.exe") << QStringLiteral("\\u{202e}gnp.exe");
        QTest::newRow("isolates and separators")
            << QString(QChar(0x2066)) + QChar(0x2069) + QChar(0x2028) + QChar(0x2029)
            << QStringLiteral("\\u{2066}\\u{2069}\\u{2028}\\u{2029}");
        QTest::newRow("byte not UTF-8") << ArgumentText("a\xff"
                                                        "b")
                                        << QStringLiteral("a\\xffb");
        QTest::newRow("lone high surrogate")
            << QString(QChar(0xD800)) + QLatin1Char('x') << QStringLiteral("\\u{d800}x");
        QTest::newRow("lone low surrogate") << QString(QChar(0xDC00)) << QStringLiteral("\\u{dc00}");
    }
    void shownText()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(Shown(text), shown);
    }

    // Valid UTF-8 reads as it is; each other byte is kept, shown by Shown
    // as \xNN and given back unchanged.
    void argumentBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ASCII") << QByteArray("tarcza.json") << QStringLiteral("tarcza.json");
        QTest::newRow("UTF-8") << QByteArray("\xc5\x82\xc3\xb3"
                                             "d\xc5\xba \xf0\x9f\x98\x80")
                               << QStringLiteral("łódź 😀");
        QTest::newRow("Latin-1 byte") << QByteArray("caf\xe9.json") << QStringLiteral("caf\\xe9.json");
        QTest::newRow("cut sequence") << QByteArray("a\xc5") << QStringLiteral("a\\xc5");
        QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << QStringLiteral("\\xc0\\xaf");
        QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80") << QStringLiteral("\\xed\\xa0\\x80");
        QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << QStringLiteral("\\xf4\\x90\\x80\\x80");
        QTest::newRow("stray continuation") << QByteArray("\x80x") << QStringLiteral("\\x80x");
    }
    void argumentBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        const QString text = ArgumentText(bytes);
        QCOMPARE(Shown(text), shown);
        QCOMPARE(ArgumentBytes(text), bytes);
    }
};

QTEST_APPLESS_MAIN(MessageTextTest)
#include "test_messagetext.moc"
