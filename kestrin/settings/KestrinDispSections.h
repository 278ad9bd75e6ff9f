// The sections of "KestrinDisp.ini", one list per section, each key with its
// type and, where it has them, its pre-set value and its fallback:
//   F(type, Key, ...fallback)            a key of a section without pre-set values
//   P(type, Key, preset, ...fallback)    a key of a pre-set section
//   FK(type, Field, "Key", ...fallback)  a key read into a field of another name
// Types: I integer, N number, S string, C colour ("r/g/b" packed as
// r + 256 g + 65536 b; a missing colour key leaves the field as it is).
// A missing integer, number or string key reads as 0, 0.0 or "" unless it has
// a fallback; a fallback replaces only a missing key, never a present 0.
// The lists keep the order in which the keys are read; each section's struct
// holds a field m_<Key> per key (KestrinDispIni.h).
#pragma once

// Numbered keys ("DraftCrsLine%d", "DispShigu%d", "ChgPenNo_%02d", the size
// list of [ToolBar]) and the level colours are handled beside these lists.

#define KESTRIN_DISP_DISP(F, P, FK)                                                                          \
    F(I, DraftBkGnd) F(I, KplanBkGnd) F(I, SettenBkGnd) F(I, HaichiBkGnd) F(I, PlanRefBkGnd)                 \
    F(I, DoubleBuffer, 1) F(I, FontType, 1) F(S, FontName, "ＭＳ 明朝") F(I, WkColNo) F(I, SelectColNo)        \
    F(I, SelDataColNo) F(I, DraftColNo) F(I, MoveColNo) F(I, InputPntColNo) F(I, StrBoxAlw) F(N, TrDefMinX)  \
    F(N, TrDefMinY) F(N, TrDefMaxX) F(N, TrDefMaxY) F(N, KaiDefMinX) F(N, KaiDefMinY) F(N, KaiDefMaxX)       \
    F(N, KaiDefMaxY) F(N, BlankMinX) F(N, BlankMinY) F(N, BlankMaxX) F(N, BlankMaxY) F(N, DispAlwColm)        \
    F(N, DispAlwBeam) F(N, DispAlwBrace) F(N, DispAlwMoyaDo) F(I, ChkMojiCol) F(N, ChkMojiTaka)               \
    F(N, ChkMojiHaba) F(I, 3DDeviceNameNo) F(I, 3DVertexSize) F(N, 3DFuseClipUp) F(N, 3DFuseClipDown)        \
    F(N, 3DJikuClipFront) F(N, 3DJikuClipBack) F(N, 3DSnapFaceTrans) F(I, 3DSnapFaceColorR)                  \
    F(I, 3DSnapFaceColorG) F(I, 3DSnapFaceColorB) F(N, 3DSnapFaceALW) F(N, 3DSnapFaceWideValue)              \
    F(N, 3DCameraDist)

#define KESTRIN_DISP_MOUSE(F, P, FK)                                                                         \
    F(I, ButtonType) F(I, WheelType) F(I, WheelMove) F(I, ArrowKey) F(I, LRButtonPush) F(I, LRButtonWait)    \
    F(N, ZoomWheel, 1.25) F(I, DoubleClick, 1)

// "DraftCrsLine%d" (0 to 4) and "DispShigu%d" (0 to 4) are arrays of their own.
#define KESTRIN_DISP_INPUT(F, P, FK)                                                                         \
    F(I, CalcDetail, 1) F(I, CalcBraceTor, 1) F(I, DraftCrsFlg, 1) F(I, CmdMenuPos) F(I, ClickSelType, 1)    \
    F(I, KplanNameChk) F(I, SnapFlg) F(I, SnapWidth, 2) F(I, SnapColNo, 4) F(I, SnapSize, 15)                 \
    F(I, SnapAlw, 20) F(I, InputPntSize) F(I, AutoDeck) F(I, DispBeamMove) F(I, DrawShigu) F(I, SelectSub)   \
    F(I, ElemSnapFlg, 1) F(I, ElemSnapWidth, 1) F(I, ElemSnapColNo, 6) F(I, ElemSnapAlw, 5)

// The size list and the girt-side labels are handled beside it.
#define KESTRIN_DISP_TOOLBAR(F, P, FK)                                                                       \
    F(I, OnOffDraftKP) F(I, OnOffDraftST) F(I, OnOffDraftHC) F(I, OnOffDimKP) F(I, OnOffDimST)               \
    F(I, OnOffDimHC) F(I, OnOffSpanKai) F(I, OnOffSpanTouri) F(I, OnOffDetail) F(I, OnOffHatch)              \
    F(I, OnOffDnFlr) F(I, OnOffGlLine) F(I, OnOffKP) F(I, OnOffAutonameKai, 1) F(I, OnOffAutonameTouri, 1)   \
    F(I, CmdStrSizeSelKP) F(I, CmdStrSizeSelST) F(I, CmdStrSizeSelHC) F(S, CmdStrSizeFont)                   \
    F(I, CmdStrSizeFontSize) F(I, CmbStrWidth) F(I, CmbStrDropH) F(I, CmbStrSizeCnt) F(I, CmbDoubStr, 75)    \
    F(I, CmbDoubCnt) F(S, CmbDoubItem_00, "胴縁：表") F(S, CmbDoubItem_01, "胴縁：裏")                        \
    F(S, CmbDoubItem_02, "胴縁：内") F(I, OnOffCrossKP) F(I, OnOffCrossST) F(I, OnOffCrossHC)

#define KESTRIN_DISP_ETC(F, P, FK) F(I, BackupCnt, 10)

#define KESTRIN_DISP_DEBUG(F, P, FK) P(I, 3DRelateLog, 0) P(I, DeleteBuzai, 0)

#define KESTRIN_RGB(r, g, b) ((r) + 256 * (g) + 65536 * (b))

#define KESTRIN_DISP_ERRLISTDLG(F, P, FK)                                                                    \
    P(I, MinSizeX, 300) P(I, MinSizeY, 250) P(I, MaxSizeX, 1000) P(I, MaxSizeY, 700) P(C, TxColNo_W0, 0)     \
    P(C, TxColNo_W1, 0) P(C, TxColNo_W2, 0) P(C, TxColNo_E0, 0) P(C, TxColNo_E1, 0)                          \
    P(C, BkColNo_W0, KESTRIN_RGB(255, 196, 64)) P(C, BkColNo_W1, KESTRIN_RGB(255, 220, 128))                 \
    P(C, BkColNo_W2, KESTRIN_RGB(196, 255, 255)) P(C, BkColNo_E0, KESTRIN_RGB(255, 96, 96))                  \
    P(C, BkColNo_E1, KESTRIN_RGB(255, 128, 128)) P(S, LevelName, "レベル") P(I, LevelW, 120)                 \
    P(S, KindName, "区分") P(I, KindW, 40) P(S, IdxName, "No") P(I, IdxW, 40) P(S, ErrMsgName, "エラー内容") \
    P(I, ErrMsgW, 300) P(S, HintMsgName, "ヒント") P(I, HintMsgW, 500)

#define KESTRIN_DISP_LISTSAKZ(F, P, FK)                                                                      \
    P(I, FontType, 2, 2) P(I, PenNo, 1, 1) P(I, SnpPenNo, 2, 2) P(N, StrH, 2.5, 2.5) P(N, StrW, 1.5, 1.5)    \
    P(N, StrKank, 0.0, 0.0) P(N, StrBase, 5.0, 5.0) P(N, ColmTateStrH, 2.5, 2.5) P(N, ColmTateStrW, 0.8, 0.8) \
    P(N, StrSnpH, 1.8, 1.8) P(N, StrSnpW, 1.06, 1.06)

#define KESTRIN_DISP_DIMENSION(F, P, FK)                                                                     \
    F(I, TrDimColNo) F(N, TrDimStrH) F(N, TrDimStrW) F(N, TrDimStrB) F(I, TrDimStrDec) F(I, TrDimType)       \
    F(N, TrDimR1) F(N, TrDimR2) F(N, TrDimBase) F(N, TrDimLen1) F(I, TrDimDotMax) F(I, KaiDimColNo)           \
    F(N, KaiDimStrH) F(N, KaiDimStrW) F(N, KaiDimStrB) F(I, KaiDimStrDec) F(I, KaiDimType) F(N, KaiDimR1)    \
    F(N, KaiDimR2) F(N, KaiDimBase) F(N, KaiDimLen1) F(I, KaiDimDotMax)

// The nine pen numbers "ChgPenNo_%02d" come first, as an array of their own.
#define KESTRIN_DISP_DRAFT(F, P, FK)                                                                         \
    F(N, KplanOffset) F(N, KplanStrH) F(N, KplanStrW) F(N, KplanStrB) F(N, TouriSpanOffset) F(N, KaiSpanOffset)

#define KESTRIN_DISP_TOURI(F, P, FK)                                                                         \
    F(I, BaseColNo) F(I, BaseStyle) F(I, BaseWidth) F(N, BaseXMin) F(N, BaseXMax) F(N, BaseYMin)              \
    F(N, BaseYMax) F(I, WkKind) F(I, WkWidth) F(N, WkCircleR) F(N, WkArrowL) F(N, WkArrowV) F(N, WkArrowH)   \
    F(I, NameColNo) F(N, NameH) F(N, NameW) F(N, NameB) F(I, NameDotMax) F(I, DefTorCol1) F(I, DefTorCol2)   \
    F(I, SpnSnpColNo) F(I, SpnSnpStyle) F(N, SpnSnpH) F(N, SpnSnpW) F(N, SpnSnpB) F(I, SpnSnpDot)            \
    F(N, SpnSnpR) F(N, SpnSnpArrowV) F(N, SpnSnpArrowH) F(I, SpnSnpDotMax) F(S, AtrKStr) F(S, AtrCStr)       \
    F(S, AtrGStr) F(N, AtrHome1) F(N, AtrHome2) F(N, ArrowAng) F(I, ArrowCol) F(I, CrossCol)                 \
    F(I, SubShadowCol)

#define KESTRIN_DISP_KAI(F, P, FK)                                                                           \
    F(I, GLColNo) F(I, GLStyle) F(I, GLWidth) F(N, GLMinX) F(N, GLMaxX) F(S, GLStr) F(N, GLStrH)             \
    F(N, GLStrW) F(I, GLStrDotMax) F(N, WkCircleR) F(N, WkArrowL) F(N, WkArrowV) F(N, WkArrowH)              \
    F(I, NameColNo) F(N, NameH) F(N, NameW) F(N, NameB) F(N, NameX) F(I, NameDotMax) F(I, SpnSnpColNo)       \
    F(I, SpnSnpStyle) F(N, SpnSnpH) F(N, SpnSnpW) F(N, SpnSnpB) F(I, SpnSnpDot) F(N, SpnSnpR)                \
    F(N, SpnSnpArrowV) F(N, SpnSnpArrowH) F(I, SpnSnpDotMax) F(S, AtrGtenStr) F(S, AtrJStr) F(S, AtrUpStr)   \
    F(S, AtrDownStr) F(S, AtrBplStr) F(S, AtrFlStr) F(S, AtrSlStr) F(N, AtrStrH) F(N, AtrStrW) F(N, AtrX1)   \
    F(N, AtrX2) F(N, AtrX3) F(N, AtrY1) F(N, AtrY2) F(N, ArrowAng) F(N, InpAtrLen) F(I, InpAtrColNo)         \
    F(I, InpAtrDotMax) F(N, InpAtrStrH) F(N, InpAtrStrW) F(N, InpAtrStrB) F(N, InpAtrTenbaB)                 \
    F(N, InpAtrTenTakaB) F(N, InpAtrBplB)

#define KESTRIN_DISP_SETTEN(F, P, FK)                                                                        \
    F(I, MoveArrColNo) F(N, MoveArrL) F(N, MoveArrAng) F(I, MoveArrR) F(I, MoveStrColNo) F(N, MoveStrH)      \
    F(N, MoveStrW) F(I, MoveStrDotMax) F(I, OldLineColNo) F(I, OldLineStyle) F(I, OldLineWidth)              \
    F(I, NewLineColNo) F(I, NewLineStyle) F(I, NewLineWidth) F(I, OldSubLineColNo) F(I, OldSubLineStyle)     \
    F(I, OldSubLineWidth) F(I, NewSubLineColNo) F(I, NewSubLineStyle) F(I, NewSubLineWidth)                  \
    F(N, NaihouStrBai) F(N, PntInfoR)

#define KESTRIN_DISP_YMEN(F, P, FK)                                                                          \
    F(I, TanInpColNo) F(I, TanSelColNo) F(I, TanFixColNo) F(I, TanErrColNo) F(I, TanLineStyle)               \
    F(I, TanLineWidth) F(I, RenInpColNo) F(I, RenSelColNo) F(I, RenFixColNo) F(I, RenErrColNo)               \
    F(I, RenLineStyle) F(I, RenLineWidth) F(I, NonzColNo) F(N, ArrowLen1) F(N, ArrowLen2) F(N, ArrowAng)     \
    F(I, OffInpColNo) F(I, OffInpLineStyle) F(I, OffInpLineWidth) F(N, OffInpStrH) F(N, OffInpStrW)          \
    F(N, OffInpStrB) F(I, OffInpStrDotMax) F(I, LoopOffset1) F(I, LoopOffset2) F(I, DoubOffYaneColNo)        \
    F(I, MoveStrColNo1) F(I, MoveStrColNo2) F(I, MoveStrColNo3) F(N, MoveStrH) F(N, MoveStrW)                \
    F(I, MoveStrDotMax) F(S, SlopeAddStr1) F(S, SlopeAddStr2)

#define KESTRIN_DISP_HAICHI(F, P, FK)                                                                        \
    F(I, ErrColNo) F(I, WkKind) F(I, WkWidth) F(N, WkCircleR) F(N, WkArrowL) F(N, WkArrowV) F(N, WkArrowH)   \
    F(N, MoveArrowL) F(N, MoveArrowV) F(N, MoveArrowH) F(I, MoveArrowW) F(I, MoveLineStyle) F(N, HatchPitch) \
    F(I, GusPLColNo1) F(I, GusPLColNo2) F(I, GusPLDot) F(I, GusPLDot2) F(I, NoGusPLDot)                      \
    F(N, DispBuzaiBlank) F(I, DispZaiArrow) F(I, SingleChkCol1, 16) F(I, SingleChkCol2, 3)                   \
    F(I, SingleChkCol3, 4)                                                                                   \
    F(S, SingleSakExe, "%s -MASTER %s -TOOL %s -SYSTEM %s -DATA %s -FILE %s -VIEW -BKCOLOR %d")               \
    F(I, MinSizeY, 260) F(N, ElemArrowL, 250.0) F(N, ElemArrowV, 25.0) F(N, ElemArrowH, 50.0)                \
    F(N, ElemArrowI, 30.0)

#define KESTRIN_DISP_INPCOLM(F, P, FK)                                                                       \
    F(I, BtmColNo) F(I, TopColNo) F(I, MidColNo) F(I, KisoColNo, 4) F(I, KisoDColNo, 5) F(I, SelColNo)       \
    F(I, JikuColNo) F(I, TempColNo) F(I, MoveColNo, 16) F(I, RCColNo, 17) F(I, MdColmColNo)                  \
    F(I, MdCentColNo) F(I, MdColmDot) F(I, MdCentDot) F(I, FormDot1) F(I, FormDot2) F(I, JikuDot)           \
    F(I, JikuDiaColNo) F(I, JikuDiaDot) F(I, BaseDot) F(I, DiaDot) F(N, ZokuLen) F(I, ZokuDot) F(I, ZokuCol) \
    F(I, JntCol) F(I, JntDot) F(N, JntClr) F(I, SiguOKCol) F(I, SiguNGCol) F(I, SiguCol) F(N, ShiboriH)      \
    F(I, InpGusCol) F(I, DefJikuDot) F(N, DefColmW) F(N, DefSRCJW) F(N, DefSRCZR) F(N, DefMabaW)             \
    F(N, DefColmT) F(N, DefMabaT) F(N, DefMabaLP) F(N, DefMabaClr) F(N, DefBaseW) F(N, DefBaseT)             \
    F(N, DefBaseC) F(N, DefGusT) F(N, DefGusW) F(N, DefGusL) F(N, DefDiaH) F(N, DefCtT) F(N, DefCtClr)       \
    F(N, DefNobi) F(N, DefKisoW, 520.0) F(N, DefKisoTopZ) F(N, DefKisoBotZ, -500.0) F(I, NameColNo)          \
    F(I, NameDotMax) F(N, NameStrH) F(N, NameStrW) F(N, NameStrB) F(S, SelectName) F(I, SelectNameW)         \
    F(S, SelectType) F(I, SelectTypeW) F(S, SelectSize) F(I, SelectSizeW) F(S, SelectJoint)                  \
    F(I, SelectJointW) F(S, SelectBase) F(I, SelectBaseW) F(S, SelectComment, "ｺﾒﾝﾄ")                         \
    F(I, SelectCommentW, 150) F(S, SelectKisoName, "名称") F(I, SelectKisoNameW, 90)                          \
    F(S, SelectKisoSize, "Dx,Dy") F(I, SelectKisoSizeW, 90) F(S, SelectKisoSyukin, "主筋")                    \
    F(I, SelectKisoSyukinW, 280) F(S, SelectKisoComment, "ｺﾒﾝﾄ") F(I, SelectKisoCommentW, 150)               \
    F(S, SelectKisoDName, "名称") F(I, SelectKisoDNameW, 90) F(S, SelectKisoDSize, "X幅,Y幅,高さ")            \
    F(I, SelectKisoDSizeW, 90) F(S, SelectKisoDBase, "ﾍﾞｰｽ筋") F(I, SelectKisoDBaseW, 280)                   \
    F(S, SelectKisoDHakama, "はかま筋") F(I, SelectKisoDHakamaW, 280)                                         \
    FK(S, SelectKisoDComment, "SelectKisoComment", "ｺﾒﾝﾄ") F(I, SelectKisoDCommentW, 150)                    \
    F(S, SelectJointCent, "中央(継)") F(I, SelectJointCentW, 80) F(S, SelectJointSiji, "中間(支持継)")        \
    F(I, SelectJointSijiW, 80) F(I, HalfCutStyle) F(I, HalfCutWidth) FK(I, HalfCutStyle2, "HalfCutStyle", 0) \
    FK(I, HalfCutWidth2, "HalfCutWidth", 2) F(I, StrMiniDotMax, 25) F(N, MiniStrH, 150.0)                    \
    F(N, MiniStrW, 100.0) F(I, AutoDiaZahCol, 1) F(I, AutoDiaZahStyle, 2) F(I, AutoDiaZahDot, 1)             \
    F(I, InpDiaZahCol, 2) F(I, InpDiaZahStyle, 1) F(I, InpDiaZahDot, 1) F(N, ToriSelR, 30.0)                 \
    F(I, ToriSelDot, 2) F(I, CondomeColNo, 4)

#define KESTRIN_DISP_INPBEAM(F, P, FK)                                                                       \
    F(I, FormColNo) F(I, KisoColNo, 38) F(I, KisoNColNo, 8) F(I, SelColNo) F(I, TempColNo)                   \
    F(I, MoveColNo, 16) F(I, InpGusCol, 4) F(I, FormDot) F(I, MdFormColNo) F(I, MdCentColNo) F(I, MdCentDot) \
    F(I, MdStyle) F(I, DefFormDot) F(I, DefGasyoDot) F(N, DefBeamW) F(N, DefBeamH) F(N, DefBeamT)            \
    F(N, DefBeamClr) F(N, DefBeamCAdj) F(N, DefGusT) F(N, DefGusW) F(N, DefGusL) F(N, DefCtT) F(N, DefCtClr) \
    F(N, DefSetgo) F(N, DefEdgeEn) F(N, DefKoyaH) F(I, DefKoyaDot) F(I, DefJntDot) F(N, ToriSelR)            \
    F(I, ToriSelDot) F(I, EdgeEnDot) F(N, KoyaR) F(N, KoyaLenW) F(N, KoyaLenH) F(N, KoyaLenMove)             \
    F(I, KoyaDot) F(I, KoyaColNo) F(I, JointNoCol) F(I, CmdItemCol) F(I, GasyoPLCol) F(I, GasyoPLDot)        \
    F(N, GasyoPLLen) F(I, KatahaLine) F(I, KatahaWidth) F(I, KatahaHType) F(I, DoubleHType) F(I, OsameLine)  \
    F(I, OsameWidth) F(I, OsameHType) F(N, OsameLen) F(N, EdgeHatchP) F(I, GenbaDot) F(N, GenbaLen)          \
    F(I, NameDotMax) F(N, NameStrH) F(N, NameStrW) F(N, NameStrB) F(N, ItemStrH) F(N, ItemStrW)              \
    F(N, ItemStrB) F(I, SplClrColNo) F(I, SplPLColNo) F(I, SplXStyle) F(S, SelectName) F(I, SelectNameW)     \
    F(S, SelectType) F(I, SelectTypeW) F(S, SelectSize) F(I, SelectSizeW) F(S, SelectJoint1)                 \
    F(I, SelectJoint1W) F(S, SelectJoint2) F(I, SelectJoint2W) F(S, SelectJoint3) F(I, SelectJoint3W)        \
    F(S, SelectHanc) F(I, SelectHancW) F(S, SelectComment, "ｺﾒﾝﾄ") F(I, SelectCommentW, 150)                  \
    F(S, SelectNunoName, "名称") F(I, SelectNunoNameW, 90) F(S, SelectNunoHaba, "梁幅")                       \
    F(I, SelectNunoHabaW, 185) F(S, SelectNunoSei, "高さ") F(I, SelectNunoSeiW, 185)                          \
    F(S, SelectNunoComment, "ｺﾒﾝﾄ") F(I, SelectNunoCommentW, 150) F(S, SelectKisoName, "名称")                \
    F(I, SelectKisoNameW, 90) F(S, SelectKisoHaba, "梁幅") F(I, SelectKisoHabaW, 185)                         \
    F(S, SelectKisoSei, "梁成") F(I, SelectKisoSeiW, 185) F(S, SelectKisoComment, "ｺﾒﾝﾄ")                     \
    F(I, SelectKisoCommentW, 150) F(N, TuraPointR) F(I, TuraLineDot) F(N, MovePointR) F(N, MoveArrowLen)     \
    F(N, MoveArrowAng) F(N, MoveArrowSpace) F(I, MoveArrowRate) F(I, MoveHatchStyle) F(I, MoveHatchWidth)    \
    F(I, MoveHatchType) F(N, MoveHatchPitch) F(I, ObariPaintNo) F(I, DeckDefColNo) F(I, DeckTyuColNo)        \
    F(N, DeckLineLen) F(N, DeckBoxSpace) F(N, DeckBoxWidth) F(I, SleeveKanaColNo) F(I, SleevePLLineW)        \
    F(N, SleeveCircleR) F(N, SleeveLineLen) F(N, SleeveKanLen) F(N, SleeveStrH) F(N, SleeveStrW)             \
    F(I, SleeveStrDotMax) F(N, VertMoveArrowLen) F(I, HalfCutStyle) F(I, HalfCutWidth) F(N, ToriaiAlw)

// GusColNo is read twice into the same field; reading it once gives the same value.
#define KESTRIN_DISP_INPBRACE(F, P, FK)                                                                      \
    F(I, LineStyle) F(I, LineStyleN) F(I, LineWidth) F(I, LineWidth2) F(I, ZaiColNo) F(I, Rib0ColNo)         \
    F(I, BoltColNo) F(I, GusColNo) F(I, SelColNo) F(I, BoltWidth) F(I, NameDotMax) F(N, NameStrH)            \
    F(N, NameStrW) F(N, NameStrB) F(N, DefZaiClr) F(N, DefSizeA) F(N, DefSizeB) F(N, DefSizeT) F(N, DefSizeM)\
    F(N, DefBSSizeA) F(N, DefBSSizeB) F(N, DefBSSizeC) F(N, DefBSSizeD) F(N, DefBSSizeE) F(N, DefBSSizeF)    \
    F(N, DefBSSizeG) F(N, DefBSSizeH) F(N, DefBSSizeI) F(N, DefBSKoshiD) F(N, DefBSKoshiE) F(N, DefBSKoshiG) \
    F(N, DefBSAna) F(N, DefBoltP) F(N, DefBoltP2) F(N, DefBoltE) F(N, DefBoltKei) F(N, DefBoltG1)            \
    F(N, DefBoltG2) F(I, OmitWidth) F(I, OmitStyle) F(S, SelectName) F(I, SelectNameW) F(S, SelectType)      \
    F(I, SelectTypeW) F(S, SelectSize) F(I, SelectSizeW) F(S, SelectComment, "ｺﾒﾝﾄ")                          \
    F(I, SelectCommentW, 150) F(N, ColmLen) F(I, GusLineStyle) F(I, GusLineWidth) F(I, GusColNo2)            \
    F(I, GusItaiWidth) F(N, GusSetLen) F(N, GusTriangle) F(N, NeraiArrowL) F(N, NeraiArrowW)                 \
    F(N, NeraiArrowH) F(N, NeraiCircleR) F(N, TukiArrowL) F(N, TukiArrowW) F(N, TukiArrowH)                  \
    F(I, BSNameDotMax) F(N, BSNameStrH) F(N, BSNameStrW) F(N, BSNameStrB) F(I, LevelMoveLine)                \
    F(I, LevelMoveWidth) F(I, LevelMoveHType) F(N, LevelTextBase) F(N, HatchPitch) F(I, BSNameColDef, 1)     \
    F(I, BSNameColChg, 7)

#define KESTRIN_DISP_INPHMMEN(F, P, FK)                                                                      \
    F(I, LineStyle) F(I, LineWidth) F(I, InpColNo) F(I, SelColNo) F(I, MenColNo) F(I, StrDotMax) F(N, StrH)  \
    F(N, StrW) F(N, StrB)

#define KESTRIN_DISP_INPHMKAIKO(F, P, FK)                                                                    \
    F(I, LineStyle) F(I, LineWidth) F(I, InpColNo) F(I, SelColNo) F(I, LoopColNo) F(I, StrDotMax) F(N, StrH) \
    F(N, StrW) F(N, StrB)

#define KESTRIN_DISP_INPMOYADO(F, P, FK)                                                                     \
    F(I, LineStyle) F(I, LineWidth) F(I, BaseLineWidth) F(I, ZaiColNo1) F(I, ZaiColNo2) F(I, ZaiColNoIttai)  \
    F(I, ZaiColNoCorner, 39) F(I, ZaiColNoMenCorner, 22) F(I, SelColNo1) F(I, SelColNo2) F(I, SecLineStyle)  \
    F(I, SecLineWidth) F(I, SecLineColNo) F(I, KumiLineStyle) F(I, KumiLineWidth) F(I, KumiLineColNo)        \
    F(I, KumiLineSpace) F(I, KumiNameColNo) F(N, KumiNameStrH) F(N, KumiNameStrW) F(N, KumiNameStrB)         \
    F(I, KumiNameStrDotMax) F(I, KumiOKLineStyle) F(I, KumiOMLineStyle) F(N, DefZaiW) F(N, DefZaiClr)        \
    F(N, DefHmukiDist) F(N, DefHmukiScale) F(S, SelectName) F(I, SelectNameW) F(S, SelectType)               \
    F(I, SelectTypeW) F(S, SelectSize) F(I, SelectSizeW) F(S, SelectBase, "ベース名称") F(I, SelectBaseW, 120) \
    F(S, SelectComment, "ｺﾒﾝﾄ") F(I, SelectCommentW, 150) F(I, PcLineStyle) F(I, PcLineWidth)                \
    F(I, Pc2BoltLineWidth) F(I, PcColNo) F(I, PcSelColNo) F(N, DefPcSizeH) F(N, DefPcSizeW) F(N, DefPcSizeT) \
    F(N, DefPcBolLen) F(N, DefPcBolPos1) F(N, DefPcBolPos2) F(N, DefPcBolPit2) F(I, LipBolMark)              \
    F(I, EdgeClrCol) F(N, EdgeClrR) F(I, EdgeClrDot) F(I, EdgeClrStyle) F(N, HatchPitch) F(I, HatchType)     \
    F(I, HatchWidh) F(I, HatchStyle) F(I, NameDotMax) F(I, NameColNo) F(N, NameStrH) F(N, NameStrW)          \
    F(N, NameStrB) F(N, ToriSelR, 30.0) F(I, ToriSelDot, 2) F(I, FutaColNo1, 1) F(I, FutaColNo2, 7)          \
    F(I, FutaLineWidth1, 1) F(I, FutaLineWidth2, 2)

#define KESTRIN_DISP_INPDMNEKO(F, P, FK)                                                                     \
    F(I, ZaiColNo) F(I, JntColNo) F(I, YoseColNo) F(I, SelColNo) F(I, FormDot) F(I, DefFormDot)              \
    F(N, DefSpan) F(N, DefSizeH) F(N, DefSizeW) F(N, DefSizeT) F(N, DefSizeL) F(N, DefBoltP)                 \
    F(N, DefBoltLen) F(I, MoveArrowDot) F(N, MoveArrowLen) F(N, MoveArrowAng) F(N, MoveArrowSpace)           \
    F(I, MoveValDotMax) F(N, MoveValStrH) F(N, MoveValStrW) F(N, MoveValStrB) F(I, LipBolMark)

#define KESTRIN_DISP_INPHOJYOLINE(F, P, FK)                                                                  \
    F(I, LineStyle) F(I, LineWidth) F(I, LineColNo) F(I, PntColNo) F(I, SelColNo)

#define KESTRIN_DISP_INPFLOOR(F, P, FK)                                                                      \
    F(I, YukaWidth) F(I, YukaPaint) F(I, YukaStyle) F(I, YukaColNo) F(I, YukaInside) F(I, PitPaint, 10)      \
    F(I, PitStyle) F(I, PitColNo, 18) F(I, PitInside, 3) F(I, DomaPaint, 10) F(I, DomaStyle)                 \
    F(I, DomaColNo, 18) F(I, DomaInside, 3) F(I, KaikoPaint) F(I, KaikoStyle) F(I, KaikoColNo)               \
    F(I, KaikoInside) F(I, ErrWidth) F(I, ErrPaint) F(I, ErrStyle) F(I, ErrInside) F(I, PntColNo)            \
    F(I, SelColNo) F(I, DotMax) F(N, StrW) F(N, StrH) F(N, StrB) F(I, StrDot) F(I, StrColNo)                 \
    F(S, SelectName) F(I, SelectNameW) F(S, SelectDeck) F(I, SelectDeckW) F(S, SelectWei) F(I, SelectWeiW)   \
    F(S, SelectPain) F(I, SelectSPainW) F(S, SelectListName, "ﾘｽﾄ名") F(I, SelectListNameW, 70)               \
    F(S, SelectTekkin, "鉄筋") F(I, SelectTekkinW, 85) F(S, SelectComment, "ｺﾒﾝﾄ") F(I, SelectCommentW, 150)

#define KESTRIN_DISP_INPTYUKI(F, P, FK) F(I, StrColNo) F(I, DeckDirColNo)

#define KESTRIN_DISP_INPKOKU(F, P, FK)                                                                       \
    F(I, ColNo) F(I, SelColNo) F(I, LineWidth) F(N, StrW) F(N, StrH) F(I, StrColNo) F(I, StrDot)             \
    F(I, DotMax) F(N, BoxSpace) F(N, HojyoSpan) F(N, dSakzHojyoSpan) F(S, SelectName) F(I, SelectNameW)      \
    F(S, SelectEda) F(I, SelectEdaW) F(S, SelectComm) F(I, SelectCommW) F(S, SelectJogai) F(I, SelectJogaiW) \
    F(S, SelectPatt) F(I, SelectPattW)

// TaikaColNo1 to TaikaColNo9 follow the rule of their first key (see Load).
#define KESTRIN_DISP_INPTOSOU(F, P, FK)                                                                      \
    F(I, TosouColNo1) F(I, TosouColNo2) F(I, TosouColNo3) F(I, TosouColNo4) F(I, TsLineColNo) F(I, TsLineW)  \
    F(N, TsCircleR) F(N, TsHigeLen) F(N, TsHigePit) F(I, TkLineColNo) F(I, TkLineW) F(N, TkCircleR)          \
    F(N, TkHigeLen) F(N, TkHigePit) F(I, TaikaColNo1) F(I, TaikaColNo2) F(I, TaikaColNo3) F(I, TaikaColNo4)  \
    F(I, TaikaColNo5) F(I, TaikaColNo6) F(I, TaikaColNo7) F(I, TaikaColNo8) F(I, TaikaColNo9)                \
    F(I, TaikaColNo10, 19)

#define KESTRIN_DISP_INPHOSOKU(F, P, FK)                                                                     \
    F(I, FormColNo1) F(I, FormColNo2) F(I, SelColNo) F(I, TempColNo) F(I, FillColNo1) F(I, FillColNo2)       \
    F(I, FormWidth) F(N, LevelHatchPit) F(S, SelectName) F(I, SelectNameW) F(S, SelectType) F(I, SelectTypeW)\
    F(S, SelectSize) F(I, SelectSizeW) F(S, SelectComment, "ｺﾒﾝﾄ") F(I, SelectCommentW, 150)                  \
    F(I, FormDkColNo, 5) F(I, FormKsColNo1, 33) F(I, FormKsColNo2, 35) F(I, DanWidth, 4)                     \
    F(I, LevelHatchType, 22)

#define KESTRIN_DISP_INPKANA(F, P, FK)                                                                       \
    P(I, ColNo, 4) P(I, TrpColNo, 16) P(I, OyaColNo, 5) P(I, NetColNo, 16) P(I, TPcColNo, 33)                \
    P(I, TuriColNo, 33) P(I, SelColNo, 2) P(I, TempColNo, 6) P(I, LineWidth, 2) P(I, EtcPLColNo, 5)          \
    P(N, StrW, 400.0) P(N, StrH, 300.0) P(I, StrColNo, 0) P(I, StrDot, 3) P(I, DotMax, 30)                   \
    P(N, DefSizeR, 75.0) P(N, DefSizeLen, 200.0) P(N, DefTrpCLen, 100.0) P(N, DefTrpTKLen, 50.0)             \
    P(N, DefTrpGLen, 50.0) P(N, DefTrpGHanare, 200.0) P(N, DefTrpHaba, 100.0) P(N, DefNetHaba, 30.0)         \
    P(N, DefOyaLen, 60.0) P(N, DefOyaAtu, 5.0) P(N, HatchPitch, 40.0) P(I, HatchType, 22) P(I, HatchWidh, 1) \
    P(I, HatchStyle, 0) P(S, SelectName, "名称") P(I, SelectNameW, 100) P(S, SelectComment, "ｺﾒﾝﾄ", "ｺﾒﾝﾄ")    \
    P(I, SelectCommentW, 150, 150)

#define KESTRIN_DISP_INPSEKI(F, P, FK)                                                                       \
    P(I, SkLineColNo, 1, 1) P(I, SkLineW, 1, 1) P(N, SkCircleR, 17.0, 17.0) P(N, SkHigeLen, 40.0, 40.0)      \
    P(N, SkHigePit, 40.0, 40.0) P(I, SekiColNo, 12, 12)

#define KESTRIN_DISP_INPWALL(F, P, FK)                                                                       \
    P(I, FormColNo, 31) P(I, TempColNo, 6) P(I, KaikoColNo, 31) P(I, SelKColNo, 6) P(I, FormDot, 1)          \
    P(I, DefFormDot, 1) P(N, DefWidth, 100.0) P(N, MovePointR, 50.0) P(N, MoveArrowLen, 330.0)               \
    P(N, MoveArrowAng, 30.0) P(N, MoveArrowSpace, 500.0) P(I, MoveArrowRate, 4) P(I, PaintNo, 31)            \
    P(I, KaikoPaintNo, 0) P(I, NameDotMax, 25) P(N, NameStrH, 300.0) P(N, NameStrW, 200.0)                   \
    P(N, NameStrB, 50.0) P(S, SelectName, "名称") P(I, SelectNameW, 90) P(S, SelectSize, "厚さ")              \
    P(I, SelectSizeW, 90) P(S, SelectHigh, "高さ") P(I, SelectHighW, 90) P(S, SelectTekkin, "鉄筋")           \
    P(I, SelectTekkinW, 170) P(S, SelectComment, "ｺﾒﾝﾄ", "ｺﾒﾝﾄ") P(I, SelectCommentW, 150, 150)

#define KESTRIN_DISP_WAKABAN(F, P, FK)                                                                       \
    P(I, LineStyle, 0) P(I, LineWidth, 1) P(N, WkArrowL, 100.0) P(N, WkArrowV, 25.0) P(N, WkArrowH, 25.0)    \
    P(I, WkArrowCol, 1)

#define KESTRIN_DISP_INPREFMODEL(F, P, FK)                                                                   \
    P(I, ColNo, 33) P(I, SelColNo, 2) P(I, TempColNo, 6) P(I, LineWidth, 2) P(N, StrW, 400.0)                \
    P(N, StrH, 300.0) P(I, StrColNo, 0) P(I, StrDot, 3) P(I, DotMax, 30) P(N, DefSizeR, 75.0)                \
    P(N, DefSizeLen, 200.0) P(N, HatchPitch, 40.0) P(I, HatchType, 22) P(I, HatchWidh, 1)                    \
    P(I, HatchStyle, 200) P(I, DefSizeRect, 0)
