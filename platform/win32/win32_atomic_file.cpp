// The Windows form of platform/atomic_file.h: the text goes to a temporary file in the same
// folder, which is flushed to disk and then put in the file's place by ReplaceFileW (an existing
// file: its attributes and security stay) or MoveFileExW (a new one).
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <string>

#include "platform/atomic_file.h"

namespace platform {

namespace {

constexpr std::wstring_view temporary_marker = L".vandor-tmp-";

// The system's reason as the portable error, so that the messages read as on Linux.
std::error_code error_of(DWORD code) {
    switch (code) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
            return std::make_error_code(std::errc::no_such_file_or_directory);
        case ERROR_ACCESS_DENIED:
        case ERROR_WRITE_PROTECT:
            return std::make_error_code(std::errc::permission_denied);
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_USER_MAPPED_FILE:
            return std::make_error_code(std::errc::device_or_resource_busy);
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return std::make_error_code(std::errc::no_space_on_device);
        case ERROR_DIRECTORY:
            return std::make_error_code(std::errc::is_a_directory);
        default:
            return std::make_error_code(std::errc::io_error);
    }
}

bool write_all(HANDLE file, std::string_view contents) {
    while (!contents.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(contents.size(), 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, contents.data(), chunk, &written, nullptr)) {
            return false;
        }
        if (written == 0) {
            SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        contents.remove_prefix(written);
    }
    return true;
}

bool same_file(HANDLE a, HANDLE b) {
    BY_HANDLE_FILE_INFORMATION first{};
    BY_HANDLE_FILE_INFORMATION second{};
    return GetFileInformationByHandle(a, &first) && GetFileInformationByHandle(b, &second) &&
           first.dwVolumeSerialNumber == second.dwVolumeSerialNumber &&
           first.nFileIndexHigh == second.nFileIndexHigh &&
           first.nFileIndexLow == second.nFileIndexLow;
}

// The standard output or error stream when it is the file `file` (the output sent to the very
// file that is written): replacing it would drop what was printed to it and lose what follows.
HANDLE standard_stream_of(HANDLE file) {
    for (const DWORD which : {STD_OUTPUT_HANDLE, STD_ERROR_HANDLE}) {
        const HANDLE stream = GetStdHandle(which);
        if (stream != nullptr && stream != INVALID_HANDLE_VALUE &&
            GetFileType(stream) == FILE_TYPE_DISK && same_file(stream, file)) {
            return stream;
        }
    }
    return nullptr;
}

// A new temporary file beside the target, opened for writing and shared with no one, so that
// no other write's clean-up can remove it while it is written.
HANDLE create_temporary(const std::wstring& prefix, std::wstring& name) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        wchar_t unique[32];
        std::swprintf(unique, 32, L"%06x",
                      (GetCurrentProcessId() * 7919u + GetTickCount() + counter++) & 0xFFFFFFu);
        name = prefix + unique;
        const HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) {
            return file;
        }
    }
    return INVALID_HANDLE_VALUE;
}

// Removes the temporary files that earlier writes of the same target left when they were stopped
// before the rename. One that another writer still has open cannot be deleted and stays.
void remove_stale_temporaries(const std::wstring& prefix) {
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW((prefix + L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    const std::wstring folder = prefix.substr(0, prefix.find_last_of(L"\\/") + 1);
    do {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
            DeleteFileW((folder + found.cFileName).c_str());
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

}  // namespace

bool write_file_atomically(const std::filesystem::path& path, std::string_view contents) {
    std::error_code ignored;
    return write_file_atomically(path, contents, ignored);
}

// A new file takes the security of its folder, as every file Windows creates: there is no mode
// to give it.
bool write_file_atomically(const std::filesystem::path& path, std::string_view contents,
                           std::error_code& error, std::optional<std::filesystem::perms>) {
    const auto fail = [&error](DWORD code) {
        error = error_of(code);
        return false;
    };
    if (path.empty()) {
        return fail(ERROR_FILE_NOT_FOUND);
    }
    const std::wstring target = path.wstring();
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return fail(ERROR_DIRECTORY);
    }
    // What exists is opened as it is: that tells a device or a pipe (NUL, CON, \\.\pipe\...),
    // which takes the text in place, from a file, and refuses a file that may not be written.
    bool exists = false;
    const HANDLE existing =
        CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (existing == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        if (code != ERROR_FILE_NOT_FOUND) {
            return fail(code);
        }
    } else {
        exists = true;
        HANDLE in_place = GetFileType(existing) != FILE_TYPE_DISK ? existing : nullptr;
        if (in_place == nullptr) {
            in_place = standard_stream_of(existing);
            if (in_place != nullptr) {
                // After what the program printed, in the order it was printed.
                std::fflush(in_place == GetStdHandle(STD_OUTPUT_HANDLE) ? stdout : stderr);
            }
        }
        const bool written = in_place == nullptr || write_all(in_place, contents);
        const DWORD code = GetLastError();
        CloseHandle(existing);
        if (in_place != nullptr) {
            if (!written) {
                return fail(code);
            }
            error.clear();
            return true;
        }
    }

    const std::filesystem::path folder =
        path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
    const std::wstring prefix =
        (folder / (L"." + path.filename().wstring())).wstring() + std::wstring(temporary_marker);
    std::wstring temporary;
    const HANDLE file = create_temporary(prefix, temporary);
    if (file == INVALID_HANDLE_VALUE) {
        return fail(GetLastError());
    }
    const bool written = write_all(file, contents) && FlushFileBuffers(file);
    DWORD failure = written ? ERROR_SUCCESS : GetLastError();
    CloseHandle(file);
    if (failure == ERROR_SUCCESS) {
        const bool replaced = exists
                                  ? ReplaceFileW(target.c_str(), temporary.c_str(), nullptr,
                                                 REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)
                                  : MoveFileExW(temporary.c_str(), target.c_str(),
                                                MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
        failure = replaced ? ERROR_SUCCESS : GetLastError();
    }
    if (failure != ERROR_SUCCESS) {
        DeleteFileW(temporary.c_str());
        return fail(failure);
    }
    remove_stale_temporaries(prefix);
    error.clear();
    return true;
}

}  // namespace platform
