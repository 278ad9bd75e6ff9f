// The command-line object of the GUI programs' framework (MFC's
// CCommandLineInfo) and the parsing loop that feeds it, without any window.
//
// ParseCommandLine hands every argument after the program name to ParseParam:
// an argument that starts with '-' is a switch (the '-' removed); one that
// starts with '/' is a switch only when the rest is a switch name the object
// knows (IsKnownFlag), because on this system '/' also starts every absolute
// path ("-HOME /u/qor/" gives a folder, "/p" asks for printing). The last
// argument is flagged as such.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CCommandLineInfo {
public:
    // What the program is asked to do at start.
    enum ShellCommand { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, FileNothing };

    CCommandLineInfo();
    virtual ~CCommandLineInfo();

    // One argument: `param` without its switch character, `isFlag` when it
    // had one, `isLast` for the last argument. The default takes the
    // framework's switches and file names, then ParseLast.
    virtual void ParseParam(const char* param, bool isFlag, bool isLast);
    // True for a switch name (without its switch character, any letter case)
    // that ParseParam takes as a switch.
    virtual bool IsKnownFlag(std::string_view name) const;

    bool m_bShowSplash = true;
    ShellCommand m_nShellCommand = FileNew;
    std::string m_strFileName;     // the document to open or print
    std::string m_strPrinterName;  // "/pt" file printer driver port
    std::string m_strDriverName;
    std::string m_strPortName;

protected:
    // The framework's switches: "p" print, "pt" print to, "dde" open through
    // the open request; any other switch is ignored.
    void ParseParamFlag(const char* param);
    // The document file name first; after "pt" the printer, driver and port.
    // Further texts are ignored.
    void ParseParamNotFlag(const char* param);
    // After the last argument: a file name turns "new" into "open".
    void ParseLast(bool isLast);
};

// Parses args[1..] (args[0] is the program, as in Args::list(); cp932 texts)
// into `info`.
void ParseCommandLine(CCommandLineInfo& info, const std::vector<std::string>& args);
