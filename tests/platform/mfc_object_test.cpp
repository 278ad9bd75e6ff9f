#include "platform/mfc_object.h"

#include "tests/support/test_support.h"

#include <memory>

// Classes at namespace scope, as the IMPLEMENT_ macros name them.
class CTestShape : public CObject {
    DECLARE_DYNCREATE(CTestShape)
public:
    int sides = 0;
};

class CTestSquare : public CTestShape {
    DECLARE_DYNCREATE(CTestSquare)
public:
    CTestSquare() { sides = 4; }
};

// Known by class, but not creatable by name.
class CTestAbstractish : public CObject {
    DECLARE_DYNAMIC(CTestAbstractish)
};

// A class template names its instances with an explicit constant, as the
// system prints them.
template <class C>
class TTestHolder : public CObject {
public:
    static const CRuntimeClass* GetThisClass()
    {
        static constexpr CRuntimeClass rc{C::kHolderName, static_cast<int>(sizeof(TTestHolder)), 0xFFFFu, nullptr,
                                          &CObject::GetThisClass};
        return &rc;
    }
    const CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }
};

struct CTestItem {
    static constexpr char kHolderName[] = "TTestHolder<class CTestItem>";
};

IMPLEMENT_DYNCREATE(CTestShape, CObject)
IMPLEMENT_DYNCREATE(CTestSquare, CTestShape)
IMPLEMENT_DYNAMIC(CTestAbstractish, CObject)

TEST(MfcObject, RuntimeClassNamesAndKinds)
{
    CTestSquare sq;
    const CObject& obj = sq;
    EXPECT_STREQ(obj.GetRuntimeClass()->m_lpszClassName, "CTestSquare");
    EXPECT_TRUE(obj.IsKindOf(RUNTIME_CLASS(CTestSquare)));
    EXPECT_TRUE(obj.IsKindOf(RUNTIME_CLASS(CTestShape)));
    EXPECT_TRUE(obj.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(obj.IsKindOf(RUNTIME_CLASS(CTestAbstractish)));
    EXPECT_FALSE(obj.IsKindOf(nullptr));

    CTestShape shape;
    EXPECT_FALSE(shape.IsKindOf(RUNTIME_CLASS(CTestSquare)));
    EXPECT_EQ(RUNTIME_CLASS(CTestSquare)->GetBaseClass(), RUNTIME_CLASS(CTestShape));
    EXPECT_EQ(RUNTIME_CLASS(CObject)->GetBaseClass(), nullptr);

    TTestHolder<CTestItem> holder;
    EXPECT_STREQ(holder.GetRuntimeClass()->m_lpszClassName, "TTestHolder<class CTestItem>");
    EXPECT_TRUE(holder.IsKindOf(RUNTIME_CLASS(CObject)));
}

TEST(MfcObject, DynamicCreationByName)
{
    std::unique_ptr<CObject> p(CRuntimeClass::CreateObject("CTestSquare"));
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->IsKindOf(RUNTIME_CLASS(CTestSquare)));
    EXPECT_EQ(static_cast<CTestSquare*>(p.get())->sides, 4);

    EXPECT_EQ(CRuntimeClass::FromName("CTestShape"), RUNTIME_CLASS(CTestShape));
    EXPECT_EQ(CRuntimeClass::FromName("CObject"), RUNTIME_CLASS(CObject));
    // Names match exactly; a class without a factory is found but not created.
    EXPECT_EQ(CRuntimeClass::FromName("ctestshape"), nullptr);
    EXPECT_EQ(CRuntimeClass::CreateObject("CNoSuchClass"), nullptr);
    EXPECT_NE(CRuntimeClass::FromName("CTestAbstractish"), nullptr);
    EXPECT_EQ(CRuntimeClass::CreateObject("CTestAbstractish"), nullptr);
    EXPECT_EQ(RUNTIME_CLASS(CObject)->CreateObject(), nullptr);
}
