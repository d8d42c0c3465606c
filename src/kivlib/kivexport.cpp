// Export blocks: objects, their text form, header and closing objects,
// section tags and the search in a list of objects.
#include "kivlib/kivexport.h"

#include "output/basepath.h"
#include "output/datafld.h"
#include "platform/kiv.h"

#include <cstdlib>
#include <cstring>

// Writes export objects to a text stream and reads them back, and builds the header and closing
// objects that frame a block. An object goes out as a parameter header, a kind line and a body,
// and KXP_Read_Object takes the parts in that same order, so writer and reader must be changed
// together. The kind line tells the reader whether a text follows and which operations table
// restores the user data; this table serves kind 1. Sections are bare tag lines found by a keyword
// search, and objects held in a pointer list are found by type and id.
const KXP_Ops kxp_data_ops = {1, KXP_Data_New, KXP_Data_Free, KXP_Data_Read, KXP_Data_Write};

namespace {

const char HEADER_NAME[] = "KIVExportObject_Header";
const char END_NAME[] = "End_Of_KIVExportBlock";
const char TEXT_END[] = "#KXP_OBJECT_EOC";
const char DATA_END[] = "#KXP_OBJECT_EOD";

// Failure paths hand half-built objects to KXP_Free_Object, which relies on null pointers and zero
// counts in the parts not reached yet; that is why the memory is requested zeroed.
KXP_Object *New_Empty(void)
{
    auto *o =
        static_cast<KXP_Object *>(Util_Calloc(__FILE__, __LINE__, "export object", 1, sizeof(KXP_Object)));
    return o;
}

// Without operations the kind is 0, so data stored by with_ops 0 leaves no trace in the file.
int Kind_Of(const KXP_Object *object) { return object->ops ? object->ops->kind : 0; }

} // namespace

// ---------------------------------------------------------------------------
// User data of kind 1

void *KXP_Data_New(KXP_Object *object)
{
    if (object == nullptr) return nullptr;
    return Util_Calloc(__FILE__, __LINE__, "export data", 1, sizeof(KXP_Data_Rec));
}

int KXP_Data_Write(FILE *stream, void *data, const KXP_Ops *)
{
    const auto *rec = static_cast<const KXP_Data_Rec *>(data);
    if (stream == nullptr || rec == nullptr) return 0;
    if (fprintf(stream, "%d\n", rec->flags) < 0) return 0;
    // Values held while bit 0 is clear are not written; KXP_Data_Read tests the same bit to know
    // whether a value set follows.
    if ((rec->flags & 1) && !Param_Write_Values(stream, &rec->values)) return 0;
    return 1;
}

void *KXP_Data_Read(FILE *stream, KXP_Object *object)
{
    auto *rec = static_cast<KXP_Data_Rec *>(KXP_Data_New(object));
    if (rec == nullptr) return nullptr;
    // Util_Read_Int reports success as 0, the reverse of the Param functions, hence the opposite
    // comparisons here and in the next step.
    bool ok = stream != nullptr && Util_Read_Int(stream, &rec->flags) == 0;
    if (ok && (rec->flags & 1)) ok = Param_Read_Values(stream, 0, 0, 0, &rec->values, 1) != 0;
    if (!ok) {
        KXP_Data_Free(rec, &kxp_data_ops);
        return nullptr;
    }
    return rec;
}

void KXP_Data_Free(void *data, const KXP_Ops *)
{
    auto *rec = static_cast<KXP_Data_Rec *>(data);
    if (rec == nullptr) return;
    Param_Free_Values(&rec->values);
    Util_Free(__FILE__, __LINE__, "export data", rec);
}

// ---------------------------------------------------------------------------
// Objects

KXP_Object *KXP_New_Object(int type, int number, int id, const char *name, int with_ops, void *data)
{
    KXP_Object *o = New_Empty();
    if (o == nullptr) return nullptr;
    // With operations the object owns the data and frees it in KXP_Free_Object; without them the
    // pointer is just kept and its release stays with the caller.
    if (with_ops == 1) {
        o->ops = &kxp_data_ops;
        o->data = data ? data : kxp_data_ops.create(o);
    } else {
        o->data = data;
    }
    if (!Param_Set_Header(type, number, id, name, &o->header)) {
        KXP_Free_Object(o);
        return nullptr;
    }
    return o;
}

void KXP_Free_Object(KXP_Object *object)
{
    if (object == nullptr) return;
    if (object->ops && object->ops->free && object->data) object->ops->free(object->data, object->ops);
    Param_Free_Header(&object->header);
    Param_Free_Values(&object->values);
    Util_Free(__FILE__, __LINE__, "export text", object->text);
    Util_Free(__FILE__, __LINE__, "export object", object);
}

int KXP_Set_Object_Text(KXP_Object *object, const char *text)
{
    if (object == nullptr) return 0;
    // The old text goes before the copy is made, so the argument must not be the pointer
    // KXP_Get_Object_Text gave for this object. A null text just clears; after a failed copy the
    // object has no text.
    Util_Free(__FILE__, __LINE__, "export text", object->text);
    object->text = nullptr;
    if (text == nullptr) return 1;
    object->text = Util_Strdup(__FILE__, __LINE__, "export text", text);
    return object->text ? 1 : 0;
}

const char *KXP_Get_Object_Text(const KXP_Object *object) { return object ? object->text : nullptr; }

int KXP_Write_Object_Body(FILE *stream, const KXP_Object *object)
{
    if (stream == nullptr || object == nullptr) return 0;
    if (!Param_Write_Values(stream, &object->values)) return 0;
    if (object->text) {
        Text_Block_Write(stream, object->text);
        if (fprintf(stream, "%s\n", TEXT_END) < 0) return 0;
    }
    if (object->ops) {
        if (object->ops->write && !object->ops->write(stream, object->data, object->ops)) return 0;
        if (object->ops->kind != 0 && fprintf(stream, "\n%s\n", DATA_END) < 0) return 0;
    }
    return ferror(stream) ? 0 : 1;
}

int KXP_Write_Object(FILE *stream, const KXP_Object *object)
{
    if (stream == nullptr || object == nullptr) return 0;
    if (fputc('\n', stream) == EOF) return 0;
    if (!Param_Write_Header(stream, &object->header)) return 0;
    // Kind and text flag share one decimal number: kind 1 with a text is written as 1 + 268435456
    // = 268435457, and KXP_Read_Object masks the flag off to get 1 again. Kinds must therefore
    // stay clear of that bit.
    const int kind = Kind_Of(object) + (object->text ? KXP_TEXT_FLAG : 0);
    if (fprintf(stream, "%d\n", kind) < 0) return 0;
    return KXP_Write_Object_Body(stream, object);
}

KXP_Object *KXP_Read_Object(FILE *stream)
{
    if (stream == nullptr) return nullptr;
    KXP_Object *o = New_Empty();
    if (o == nullptr) return nullptr;
    int kind = 0;
    if (!Param_Read_Header(stream, &o->header) || Util_Read_Int(stream, &kind) != 0) {
        KXP_Free_Object(o);
        return nullptr;
    }
    const bool has_text = (kind & KXP_TEXT_FLAG) != 0;
    kind &= ~KXP_TEXT_FLAG;
    if (!Param_Read_Values(stream, 0, 0, 0, &o->values, 1)) {
        KXP_Free_Object(o);
        return nullptr;
    }
    if (has_text) {
        // An empty text is written with length 0 and comes back as null, so the object then counts
        // as having no text.
        o->text = Text_Block_Read(stream);
        (void)Util_Seek_Keyword_Line(stream, TEXT_END, 0); // a missing tag leaves the stream at its end
    }
    // For other kinds ops stays null, so such an object written again goes out as kind 0 without
    // its user data.
    if (kind == 1) {
        o->ops = &kxp_data_ops;
        o->data = kxp_data_ops.read(stream, o);
        if (o->data == nullptr) {
            KXP_Free_Object(o);
            return nullptr;
        }
    }
    // Every kind but 0 is closed by the end tag; what a reader does not know is skipped.
    if (kind != 0) (void)Util_Seek_Keyword_Line(stream, DATA_END, 0);
    return o;
}

// ---------------------------------------------------------------------------
// Header and closing objects

KXP_Object *KXP_New_Header_Object(void)
{
    KXP_Object *o = KXP_New_Object(KXP_TYPE_HEADER, 1, 0, HEADER_NAME, 0, nullptr);
    if (o == nullptr) return nullptr;
    if (!Param_Resize_Values(&o->values, 3, 0, 6)) {
        KXP_Free_Object(o);
        return nullptr;
    }
    o->values.ints[0] = 1;
    o->values.ints[1] = CurOb_Application_Number();
    o->values.ints[2] = CurOb_Object_Id();
    const char *texts[6] = {CurOb_Filername(),   CurOb_Basicname(),     CurOb_Suffixname(),
                            CurOb_Programname(), CurOb_Programstring(), CurOb_Versionstring()};
    for (int i = 0; i < 6; ++i) {
        if (texts[i] == nullptr) continue;
        o->values.texts[i] = Util_Strdup(__FILE__, __LINE__, "export text", texts[i]);
        if (o->values.texts[i] == nullptr) {
            KXP_Free_Object(o);
            return nullptr;
        }
    }
    return o;
}

int KXP_Write_Header_Object(FILE *stream, const KXP_Object *object)
{
    if (stream == nullptr) return 0;
    if (object) return KXP_Write_Object(stream, object);
    KXP_Object *own = KXP_New_Header_Object();
    if (own == nullptr) return 0;
    const int result = KXP_Write_Object(stream, own);
    KXP_Free_Object(own);
    return result;
}

KXP_Object *KXP_Read_Header_Object(FILE *stream)
{
    KXP_Object *o = KXP_Read_Object(stream);
    if (o == nullptr) return nullptr;
    // Forces the value set to the 3 integers and 6 texts that KXP_New_Header_Object makes: a
    // shorter set is filled with zeros and nulls, a longer one cut, so callers can index without
    // checking counts.
    if (o->header.type != KXP_TYPE_HEADER || !Param_Resize_Values(&o->values, 3, 0, 6)) {
        KXP_Free_Object(o);
        return nullptr;
    }
    return o;
}

int KXP_Write_End_Object(FILE *stream, int number)
{
    // One closing object for the run; a failed creation is tried again next time.
    static KXP_Object *end_object = nullptr;
    if (end_object == nullptr) end_object = KXP_New_Object(KXP_TYPE_END, 0, -1, END_NAME, 0, nullptr);
    if (end_object == nullptr) return 0;
    end_object->header.number = number;
    return KXP_Write_Object(stream, end_object);
}

// ---------------------------------------------------------------------------
// Sections and search

const char *KXP_Section_Name(int number)
{
    static const char *const names[] = {"#KXP_??????", "#KXP_HEADER", "#KXP_EINWNCHW", "#KXP_OBJECTS",
                                        "#KXP_PARAM"};
    // Numbers outside 1 to 4 map to the placeholder at index 0, so the result is not null and fits
    // a format string.
    return number >= 1 && number <= 4 ? names[number] : names[0];
}

int KXP_Write_Section(FILE *stream, int number)
{
    if (stream == nullptr) return 0;
    return fprintf(stream, "\n%s\n", KXP_Section_Name(number)) < 0 ? 0 : 1;
}

int KXP_Seek_Section(FILE *stream, int number, int rewind_first)
{
    return Util_Seek_Keyword_Line(stream, KXP_Section_Name(number), rewind_first);
}

int KXP_Match_Type_Id(const KXP_Object *object, const int *key)
{
    if (object == nullptr || key == nullptr) return 0;
    return object->header.type == key[1] && object->header.id == key[0] ? 1 : 0;
}

namespace {

int Match(const void *item, const void *key)
{
    return KXP_Match_Type_Id(static_cast<const KXP_Object *>(item), static_cast<const int *>(key));
}

} // namespace

KXP_Object *KXP_Find_By_Type_Id(int type, int id, const Ptrarr_Rec *holder)
{
    if (holder == nullptr) return nullptr;
    // The key holds the id first and the type second, the reverse of this function's arguments;
    // KXP_Match_Type_Id reads it in that order.
    const int key[2] = {id, type};
    return static_cast<KXP_Object *>(Ptrarr_Find_If(holder, key, Match, nullptr));
}

KXP_Object *Find_KIVExportParam_Obj(const int *key, const Ptrarr_Rec *holder)
{
    if (key == nullptr) return nullptr;
    // A null holder also ends in the not-found message, since the search returns null for it.
    KXP_Object *o = KXP_Find_By_Type_Id(key[1], key[0], holder);
    if (o == nullptr) printf("Find_KIVExportParam_Obj: (type=%d, ID=%d) nicht gefunden\n", key[1], key[0]);
    return o;
}
