#pragma once

#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

#include <filesystem>

// The text of a PDF file as pdftotext (poppler-utils) reads it, in reading order, and its
// number of pages. pdftotext ends every page with a form feed.
struct PdfText {
    QString text;
    int pages = 0;
};

inline PdfText pdf_text(const std::filesystem::path& file) {
    QProcess process;
    process.start("pdftotext", {QString::fromStdString(file.string()), "-"});
    const bool finished = process.waitForFinished(30000);
    EXPECT_TRUE(finished && process.exitCode() == 0)
        << "pdftotext " << file << ": " << process.errorString().toStdString() << " "
        << process.readAllStandardError().toStdString();
    PdfText result;
    result.text = QString::fromUtf8(process.readAllStandardOutput());
    result.pages = static_cast<int>(result.text.count(u'\f'));
    return result;
}

// Under Wine the test is a Windows program, and pdftotext is none.
#ifdef _WIN32
#define SKIP_WITHOUT_PDF_TEXT() GTEST_SKIP() << "pdftotext reads PDF files only on Linux"
#else
#define SKIP_WITHOUT_PDF_TEXT()
#endif
