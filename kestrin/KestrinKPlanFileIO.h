// The key-plan file I/O of the placement document: the region, grid-line,
// storey, node, line and roof-face input files held by the member manager's
// key-plan managers, and the key-plan drawing books of the document, read or
// written in one call.
//
// The document type supplies (names as the document has them):
//   CKestrinBuzaiMgr* GetBuzaiMgr();                      its own member manager
//   int FileIOKPlanFiles(CQorRyouikiMgr*, CKestrinTouriMgr*, CKestrinKaiMgr*, CKestrinSettenMgr*,
//                        CKestrinLineMgr*, CKestrinYmenMgr*, CKestrinKanriMgr*, const int* mode,
//                        const char* folder, const int* fileNo, const char* caller, const int* line,
//                        const char* sourceFile, const bool* pack, const bool* clearUndo);
//   Book& GetKPlanBook(int set, int k);                   set 0 the first, 1 the second set; k 0..3
//   int WriteKPlanBook(const int* setKind, const int* index, Book& book, const char* folder);
//   int ReadKPlanBook(const int* setKind, const int* index, CKestrinTouriMgr* touri, Book& book,
//                     const char* folder);
//   CMoxUndoRedo* GetUndoRedo();                          the document's undo/redo store
//   void CopyKaiInfoToSharedMemory(bool notify);
//   CKestrinSystemIni* GetSystemIni(); CKestrinDispIni* GetDispIni();
//   bool GetTouriLinks(CQorComSpec*&, CQorTosouSpec*&, CQorKisoSpec*&, CQorKanaSpec*&);
//   int GetGirtOption();                                  1 with the REALDOUB start flag
// Book is any type with an assignment that copies one book into another.
#pragma once

#include "kestrin/CKestrinBuzaiMgr.h"
#include "kestrin/KestrinInpMgrs.h"

// mode: 0 reads, any other value writes (handed on unchanged). folder: the
// job folder, null for the work folder. buzaiMgr: null for the document's
// own. packFlag, clearUndoFlag: used only when writing.
//
// Writing: the region, grid-line, storey, node and line files (never the
// roof faces), then books 0 and 1 of the second set. Reading: all six files
// with both flags false; then books 0 to n-1 of the second set (n 4 with the
// girt option 1, else 2) from their key-plan files, books 0 and 1 of the first
// set copied from the second, books 2 and 3 of the first set read from the
// same files without placing pages on grid lines. The settings links and the
// document's undo store are given to the key-plan managers after every read,
// also a failed one, so that no manager is left without them. The book reads
// and the storey copy for the 3D viewer follow only a successful read. False
// when any file failed (FileIOKPlanFiles has shown it); the books' results
// do not count.
template <class Doc>
bool FileIOKPlan(Doc& doc, const int* mode, const char* folder, CKestrinBuzaiMgr* buzaiMgr, const bool* packFlag,
                 const bool* clearUndoFlag)
{
    static const char* const kCaller = "CKestrinHaichiDoc::FileIOKPlan";
    CKestrinBuzaiMgr* mgr = buzaiMgr != nullptr ? buzaiMgr : doc.GetBuzaiMgr();
    const int allFiles = -1;
    const int line = __LINE__;

    if (*mode != 0) {
        int rc = doc.FileIOKPlanFiles(mgr->GetRyouikiMgr(), mgr->GetTouriMgr(), mgr->GetKaiMgr(),
                                      mgr->GetSettenMgr(), mgr->GetLineMgr(), nullptr, mgr->GetKanriMgr(), mode,
                                      folder, &allFiles, kCaller, &line, __FILE__, packFlag, clearUndoFlag);
        if (rc != 0) return false;
        const int setKind = 1;
        for (int k = 0; k < 2; ++k) doc.WriteKPlanBook(&setKind, &k, doc.GetKPlanBook(1, k), folder);
        return true;
    }

    const bool no = false;
    int rc = doc.FileIOKPlanFiles(mgr->GetRyouikiMgr(), mgr->GetTouriMgr(), mgr->GetKaiMgr(), mgr->GetSettenMgr(),
                                  mgr->GetLineMgr(), mgr->GetYmenMgr(), mgr->GetKanriMgr(), mode, folder, &allFiles,
                                  kCaller, &line, __FILE__, &no, &no);
    if (rc == 0) {
        const int books = doc.GetGirtOption() == 1 ? 4 : 2;
        const int placed = 1;
        const int unplaced = 2;
        for (int k = 0; k < books; ++k) {
            doc.ReadKPlanBook(&placed, &k, mgr->GetTouriMgr(), doc.GetKPlanBook(1, k), folder);
            if (k < 2) {
                doc.GetKPlanBook(0, k) = doc.GetKPlanBook(1, k);
            } else {
                doc.ReadKPlanBook(&unplaced, &k, mgr->GetTouriMgr(), doc.GetKPlanBook(0, k), folder);
            }
        }
    }

    CKestrinLineMgr* lineMgr = mgr->GetLineMgr();
    CKestrinSettenMgr* settenMgr = mgr->GetSettenMgr();
    CKestrinYmenMgr* ymenMgr = mgr->GetYmenMgr();
    CKestrinTouriMgr* touriMgr = mgr->GetTouriMgr();
    CKestrinKaiMgr* kaiMgr = mgr->GetKaiMgr();
    CKestrinSystemIni* systemIni = doc.GetSystemIni();
    CKestrinDispIni* dispIni = doc.GetDispIni();
    if (lineMgr) lineMgr->SetLinksB(systemIni, dispIni);
    if (settenMgr) settenMgr->SetLinksB(systemIni, dispIni);
    if (ymenMgr) ymenMgr->SetLinksB(systemIni, dispIni);
    if (touriMgr) touriMgr->SetLinksB(systemIni, dispIni);
    if (kaiMgr) kaiMgr->SetLinksB(systemIni, dispIni);
    if (touriMgr) {
        CQorComSpec* comSpec = nullptr;
        CQorTosouSpec* tosouSpec = nullptr;
        CQorKisoSpec* kisoSpec = nullptr;
        CQorKanaSpec* kanaSpec = nullptr;
        doc.GetTouriLinks(comSpec, tosouSpec, kisoSpec, kanaSpec);
        touriMgr->SetLinksC(comSpec, tosouSpec, kisoSpec, kanaSpec);
    }
    CMoxUndoRedo* undo = doc.GetUndoRedo();
    if (touriMgr) touriMgr->SetUndoRedo(undo);
    if (kaiMgr) kaiMgr->SetUndoRedo(undo);
    if (lineMgr) lineMgr->SetUndoRedo(undo);
    if (settenMgr) settenMgr->SetUndoRedo(undo);
    if (rc != 0) return false;

    doc.CopyKaiInfoToSharedMemory(false);
    return true;
}
