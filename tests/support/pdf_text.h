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
