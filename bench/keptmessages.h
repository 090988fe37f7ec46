#pragma once

// A message box would wait for a click that never comes: the benchmarks keep what the
// program would have shown, answer every question with Cancel, and look at it afterwards.

#include "platform/platform.h"

#include <QStringList>

#include <utility>

namespace BenchSupport {

class KeptMessages : public Platform::Messages
{
public:
    void information(QWidget *, const QString &title, const QString &text) override { keep(title, text); }
    void warning(QWidget *, const QString &title, const QString &text) override { keep(title, text); }
    void critical(QWidget *, const QString &title, const QString &text) override { keep(title, text); }
    Platform::Answer ask(QWidget *, const Platform::Question &question) override
    {
        keep(question.title, question.text);
        return Platform::Answer::Cancel;
    }

    // The titles shown since the last take(), and every message in one line; both are
    // forgotten.
    QStringList takeTitles(QString *lines = nullptr)
    {
        if (lines)
            *lines = m_lines.join(QStringLiteral("; "));
        m_lines.clear();
        return std::exchange(m_titles, {});
    }

private:
    void keep(const QString &title, const QString &text)
    {
        m_titles << title;
        m_lines << title + QStringLiteral(": ") + text;
    }
    QStringList m_titles;
    QStringList m_lines;
};

} // namespace BenchSupport
