// qor_error_list_open: naming, opening and ending an error list.
#include "libc/etc/qor_etc.h"

#include "platform/path.h"

std::mutex& qor_error_lists_lock()
{
    static std::mutex m;
    return m;
}

// Names the list: state 1, nothing opened or created yet. A stream still open
// from the previous list is closed first.
void qor_error_list_name(QorErrorList& list, const std::string& path)
{
    if (list.fp) std::fclose(list.fp);
    list.fp = nullptr;
    list.path = qor::path::normalize(path);
    list.state = 1;
}

// Closes an open list. Entries that follow go to the log until a list is named again.
void qor_error_list_end(QorErrorList& list)
{
    if (list.fp) std::fclose(list.fp);
    list.fp = nullptr;
    list.state = 0;
}

// Opens a named list for appending, so that an existing file is continued.
// Returns false (state unchanged) when the file cannot be opened.
bool qor_error_list_open(QorErrorList& list)
{
    if (list.state == 2 && list.fp) return true;
    std::FILE* fp = std::fopen(qor::path::resolve(list.path).c_str(), "a");
    if (!fp) return false;
    list.fp = fp;
    list.state = 2;
    return true;
}

// The two list commands both writers share: "INIT_ERROR_FILE" names the list
// (the job folder followed by the message), "END_ERROR_FILE" ends it. Returns
// true when `name` was one of them.
bool qor_error_list_command(QorErrorList& list, const std::string& name, const std::string& message)
{
    if (name == "INIT_ERROR_FILE") {
        qor_error_list_name(list, qor_wkinp_path + message);
        return true;
    }
    if (name == "END_ERROR_FILE") {
        qor_error_list_end(list);
        return true;
    }
    return false;
}
