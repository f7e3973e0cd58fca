<?php
// The information service: the store's categories, brands, tags, products and layouts, the
// state of the installation, the back-office folder and the administrator's e-mail change.

class VqInfo
{
    const LAYOUTS = array('layout1', 'layout2', 'layout3', 'layout4', 'layout5');

    public static function answer($q)
    {
        switch ($q) {
        case 'categories':
            VqReply::success(self::categories(VqStore::languageId(VqRequest::language())));
        case 'brands':
            VqReply::success(self::brands());
        case 'tags':
            VqReply::success(self::tags(VqStore::languageId(VqRequest::language())));
        case 'products':
            self::products();
        case 'layouts':
            VqReply::success(self::LAYOUTS);
        case 'installState':
            VqReply::success(self::installState());
        case 'backoffice':
            VqRequest::checkSecurityDigest();
            self::backOffice();
        case 'email':
            VqRequest::checkSecurityDigest();
            self::changeEmail();
        default:
            VqReply::failure('Unknown service', VqReply::UNKNOWN_SERVICE);
        }
    }

    // The tree below the store's home category; each node's "child" holds the next level.
    public static function categories($idLang)
    {
        $home = (int) VqStore::configuration('PS_HOME_CATEGORY', '2');
        $rows = VqStore::rows(
            'SELECT c.id_category, c.id_parent, cl.name FROM {category} c'
            . ' JOIN {category_lang} cl ON cl.id_category = c.id_category AND cl.id_lang = ?'
            . ' WHERE c.active = 1 GROUP BY c.id_category, c.id_parent, cl.name'
            . ' ORDER BY c.position, c.id_category',
            'i', array($idLang));
        $children = array();
        foreach ($rows as $row) {
            $children[(int) $row['id_parent']][] = $row;
        }
        return self::categoryLevel($children, $home, 0);
    }

    private static function categoryLevel(array $children, $parent, $depth)
    {
        $level = array();
        if ($depth > 32 || !isset($children[$parent])) {
            return $level;
        }
        foreach ($children[$parent] as $row) {
            $id = (int) $row['id_category'];
            $below = $id === $parent ? array() : self::categoryLevel($children, $id, $depth + 1);
            $level[] = array('id_category' => $id, 'name' => $row['name'],
                             'child' => empty($below) ? null : $below);
        }
        return $level;
    }

    public static function brands()
    {
        $brands = array();
        foreach (VqStore::rows('SELECT id_manufacturer, name FROM {manufacturer} WHERE active = 1'
                               . ' ORDER BY name') as $row) {
            $brands[] = array('id_brand' => (int) $row['id_manufacturer'], 'name' => $row['name']);
        }
        return $brands;
    }

    public static function tags($idLang)
    {
        $tags = array();
        foreach (VqStore::rows('SELECT t.name, COUNT(pt.id_product) AS times FROM {tag} t'
                               . ' LEFT JOIN {product_tag} pt ON pt.id_tag = t.id_tag'
                               . ' WHERE t.id_lang = ? GROUP BY t.id_tag, t.name ORDER BY t.name',
                               'i', array($idLang)) as $row) {
            $tags[] = array('name' => $row['name'], 'times' => (int) $row['times']);
        }
        return $tags;
    }

    // exp: "$all$", "$12,7$" (1 to 100 ids) or a search text; pn from 1, ps 1 to 100.
    private static function products()
    {
        $exp = trim(VqRequest::text('exp'));
        $page = VqRequest::integer('pn', 1, 1000000);
        $size = VqRequest::integer('ps', 1, 100);
        $offset = ($page - 1) * $size;
        $ids = null;
        if ($exp === '' || $exp === '$$') {
            VqReply::failure('The product list is empty.', VqReply::EMPTY_PRODUCT_LIST);
        }
        if ($exp !== '$all$' && $exp[0] === '$') {
            $ids = VqRequest::idList(trim($exp, '$'));
            if ($ids === null) {
                VqReply::failure('Invalid parameter: exp', VqReply::BAD_PARAMETER);
            }
        }
        $idLang = VqStore::languageId(VqRequest::language());
        $select = 'SELECT p.id_product, pl.name,'
                  . ' (SELECT i.id_image FROM {image} i WHERE i.id_product = p.id_product'
                  . ' ORDER BY i.cover DESC, i.position LIMIT 1) AS id_image'
                  . ' FROM {product} p JOIN {product_lang} pl ON pl.id_product = p.id_product'
                  . ' AND pl.id_lang = ? WHERE p.active = 1';
        if ($exp === '$all$') {
            $rows = VqStore::rows($select . ' GROUP BY p.id_product, pl.name ORDER BY p.id_product LIMIT ? OFFSET ?',
                                  'iii', array($idLang, $size, $offset));
        } elseif ($ids !== null) {
            $marks = implode(',', array_fill(0, count($ids), '?'));
            $rows = VqStore::rows($select . ' AND p.id_product IN (' . $marks . ')'
                                  . ' GROUP BY p.id_product, pl.name ORDER BY p.id_product LIMIT ? OFFSET ?',
                                  'i' . str_repeat('i', count($ids)) . 'ii',
                                  array_merge(array($idLang), $ids, array($size, $offset)));
        } else {
            $rows = VqStore::rows($select . ' AND pl.name LIKE ?'
                                  . ' GROUP BY p.id_product, pl.name ORDER BY p.id_product LIMIT ? OFFSET ?',
                                  'isii', array($idLang, VqStore::likePattern($exp), $size, $offset));
            if (empty($rows)) {
                VqReply::failure('No product found.', VqReply::NOTHING_FOUND);
            }
        }
        $products = array();
        foreach ($rows as $row) {
            $products[] = array('id' => (int) $row['id_product'], 'name' => $row['name'],
                                'imgURL' => VqStore::imageUrl((int) $row['id_image']));
        }
        VqReply::success($products);
    }

    // The versions of the store and of this interface, the stores beside this one that hold the
    // interface too, and whether the security token is in place.
    public static function installState()
    {
        $installed = array();
        $beside = dirname(VqStore::root());
        foreach (@scandir($beside) ?: array() as $folder) {
            if ($folder[0] !== '.' && is_file($beside . '/' . $folder . '/vq/WInfo.php')) {
                $installed[] = $folder;
            }
        }
        return array(
            'prestaVersion' => VqStore::version(),
            'apiVersion' => WInfo::$apiVersion,
            'forPrestaVersion' => WInfo::$forPrestaVersion,
            'installedVersions' => $installed,
            'tokenFileAvailable' => is_file(__DIR__ . '/vq-security-token.php'),
        );
    }

    // The store's administration folder: the one holding the back office's own scripts.
    private static function backOffice()
    {
        $root = VqStore::root();
        foreach (@scandir($root) ?: array() as $folder) {
            if ($folder[0] !== '.' && is_file($root . '/' . $folder . '/ajax-tab.php')
                && is_file($root . '/' . $folder . '/index.php')) {
                VqReply::success($folder);
            }
        }
        VqReply::failure('No back office found.', VqReply::NOTHING_FOUND);
    }

    // The administrator's e-mail and password change, made by the store's own account code so
    // that its password rules and hashing apply.
    private static function changeEmail()
    {
        $email = VqRequest::posted('email');
        $password = VqRequest::posted('password');
        if (!filter_var($email, FILTER_VALIDATE_EMAIL)) {
            VqReply::failure("The parameter 'email' is not valid", VqReply::INVALID_EMAIL);
        }
        if (strlen($password) < 8) {
            VqReply::failure("The parameters 'password' is not valid", VqReply::INVALID_PASSWORD);
        }
        $config = VqStore::root() . '/config/config.inc.php';
        if (!is_file($config)) {
            VqReply::failure('The store can not be loaded.', VqReply::STORE_ERROR);
        }
        require_once $config;
        $rows = VqStore::rows('SELECT id_employee FROM {employee} WHERE id_profile = 1 AND active = 1'
                              . ' ORDER BY id_employee LIMIT 1');
        if (empty($rows) || !class_exists('Employee') || !class_exists('Tools')) {
            VqReply::failure('An employee with this email was not found', VqReply::NO_EMPLOYEE);
        }
        $employee = new Employee((int) $rows[0]['id_employee']);
        $employee->email = $email;
        $employee->passwd = Tools::encrypt($password);
        if (!$employee->update()) {
            VqReply::failure('An error occurs while updating the employee password',
                             VqReply::UPDATE_FAILED);
        }
        VqReply::success(array('email' => $email));
    }
}
