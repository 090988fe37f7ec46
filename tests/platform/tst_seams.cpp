/*
 * Tests that a scripted message seam takes the real one's place while it exists, answering from
 * its queue in order and counting every question, and that the real seam is back once the script
 * is destroyed.
 */
#include "scriptedseams.h"

#include <QtTest>

class tst_Seams : public QObject
{
    Q_OBJECT

private slots:
    void scriptedMessagesAnswerInOrderThenDefault();
    void realSeamComesBackWhenScriptGoes();
};

void tst_Seams::scriptedMessagesAnswerInOrderThenDefault()
{
    Testing::ScriptedMessages script;
    script.answers << Platform::Answer::Yes << Platform::Answer::Cancel;
    QCOMPARE(Platform::messages().question(nullptr, "t", "a"), Platform::Answer::Yes);
    QCOMPARE(Platform::messages().question(nullptr, "t", "b"), Platform::Answer::Cancel);
    // With both queued answers used up, a third question gets No, and it still counts toward the
    // three.
    QCOMPARE(Platform::messages().question(nullptr, "t", "c"), Platform::Answer::No);
    QCOMPARE(script.count(Testing::ShownMessage::Question), 3);
}

void tst_Seams::realSeamComesBackWhenScriptGoes()
{
    Platform::Messages *real = &Platform::messages();
    {
        Testing::ScriptedMessages script;
        QCOMPARE(&Platform::messages(), static_cast<Platform::Messages *>(&script));
    }
    // Leaving the inner scope destroys the script, which brings back the same object the seam
    // returned before.
    QCOMPARE(&Platform::messages(), real);
}

QTEST_GUILESS_MAIN(tst_Seams)
#include "tst_seams.moc"
